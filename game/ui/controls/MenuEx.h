#pragma once

#include "engine/scene/Menu.h"

namespace bramfin {

/// The menu for buttons in something that scrolls. It lets touches through, so that they can still drag.
class MenuEx : public rill::Menu {
public:
    static MenuEx* create() { return createWithArray({}); }
    /// The items in their order, up to the first null, which may end the list; a null first item makes an empty menu.
    template <std::convertible_to<rill::MenuItem*>... Items>
    static MenuEx* createWithItems(rill::MenuItem* first, Items... items) {
        rill::Vector<rill::MenuItem*> collected;
        for (rill::MenuItem* item : {first, static_cast<rill::MenuItem*>(items)...}) {
            if (!item)
                break;
            collected.pushBack(item);
        }
        return createWithArray(collected);
    }
    static MenuEx* createWithArray(const rill::Vector<rill::MenuItem*>& items) {
        return rill::make<MenuEx>(&MenuEx::initWithArray, items);
    }

    bool initWithArray(const rill::Vector<rill::MenuItem*>& items);

    /// Makes the touch in progress end without firing.
    void cancelSelection();

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchMoved(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    bool cancelled_ = false;
    bool beganInArea_ = true; ///< Kept from the last touch while there is no area.

public:
    /// Only touches that begin within this node, normally the scroll view around the menu, fire an item. The owner
    /// sets it.
    rill::Node* touchAreaNode = nullptr;
};

} // namespace bramfin
