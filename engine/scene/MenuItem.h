#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace rill {

/// Receives the item that was tapped.
using MenuCallback = std::function<void(Ref*)>;

/// A child of a `Menu` that can be tapped anywhere within its content size.
class MenuItem : public Node {
public:
    /// The font that items of text would take by default; this engine has no such items, so nothing reads it.
    static constexpr std::string_view kDefaultFontName = "Marker Felt";

    static MenuItem* create(MenuCallback callback) {
        return make<MenuItem>(&MenuItem::initWithCallback, std::move(callback));
    }

    /// Enables the item and anchors it at its centre.
    bool initWithCallback(MenuCallback callback);
    std::string getDescription() const override;

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    /// Calls back, if the item is enabled. The callback may remove the item or replace itself.
    virtual void activate();
    /// The finger has come onto the item, and has left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isSelected() const { return selected_; }

protected:
    bool selected_ = false;
    bool enabled_ = false;
    MenuCallback callback_;
};

} // namespace rill
