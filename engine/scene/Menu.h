#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

#include <array>
#include <span>

namespace rill {

/// A layer that turns one touch at a time into taps on the `MenuItem`s among its children.
///
/// The item under the finger is selected, and the one under it when it lifts is activated. A new menu has its origin at
/// the centre of the window.
class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    /// The items up to the first that is missing, as an argument list ends at its first null.
    template <std::derived_from<MenuItem>... Items>
    static Menu* create(Items*... items) {
        const std::array<MenuItem*, sizeof...(Items)> list{items...};
        return createWithItems(list);
    }
    static Menu* createWithItems(std::span<MenuItem* const> items);
    static Menu* createWithArray(const Vector<MenuItem*>& items) { return make<Menu>(&Menu::initWithArray, items); }

    Menu();
    ~Menu() override;
    std::string getDescription() const override;
    void removeChild(Node* child, bool cleanup = true) override;
    /// Lets go of the item that the finger is on, which would otherwise be held past its removal.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;
    bool init() override { return initWithArray({}); }
    /// Later items lie over earlier ones.
    bool initWithArray(const Vector<MenuItem*>& items);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The frontmost visible, enabled item under the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch, const Camera* camera);

protected:
    bool enabled_ = true;
    State state_ = State::Waiting;
    /// Both are held, so that neither can go while the finger is down.
    RefPtr<MenuItem> selectedItem_;
    RefPtr<Camera> selectedWithCamera_;

private:
    bool isShown() const;
};

} // namespace rill
