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

    /// An empty menu.
    static Menu* create() { return createWithItems(nullptr); }
    /// The items up to the first that is missing, as an argument list ends at its first null.
    template <std::derived_from<MenuItem>... Items>
    static Menu* createWithItems(MenuItem* item, Items*... items) {
        const std::array<MenuItem*, sizeof...(Items)> rest{items...};
        return createWithItem(item, rest);
    }
    /// The first item and those of `rest` before the first null; none where the first item is null.
    static Menu* createWithItem(MenuItem* item, std::span<MenuItem* const> rest);
    static Menu* createWithArray(const Vector<MenuItem*>& items) { return make<Menu>(&Menu::initWithArray, items); }

    Menu();
    ~Menu() override;
    std::string getDescription() const override;
    void addChild(Node* child) override { Layer::addChild(child); }
    void addChild(Node* child, int localZOrder) override { Layer::addChild(child, localZOrder); }
    void addChild(Node* child, int localZOrder, int tag) override { Layer::addChild(child, localZOrder, tag); }
    void addChild(Node* child, int localZOrder, std::string_view name) override {
        Layer::addChild(child, localZOrder, name);
    }
    void removeChild(Node* child, bool cleanup = true) override;
    /// Lets go of the item that the finger is on, which would otherwise be held past its removal.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override { Layer::onEnter(); }
    void onExit() override;
    /// The menu's own colour is never multiplied by its opacity.
    void setOpacityModifyRGB(bool /*modify*/) override {}
    bool isOpacityModifyRGB() const override { return false; }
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
