#pragma once

#include "engine/scene/Menu.h"

namespace bramfin {

/// The menu for buttons in something that scrolls. It lets touches through, so that they can still drag.
class MenuEx : public rill::Menu {
public:
    template <std::derived_from<rill::MenuItem>... Items>
    static MenuEx* create(Items*... items) {
        return createWithArray({items...});
    }
    static MenuEx* createWithArray(const rill::Vector<rill::MenuItem*>& items) {
        return rill::make<MenuEx>(&MenuEx::initWithArray, items);
    }

    bool initWithArray(const rill::Vector<rill::MenuItem*>& items);

    /// Only touches that begin within this node, normally the scroll view around the menu, fire an item.
    void setTouchAreaNode(rill::Node* area) { touchArea_ = area; }

    /// Makes the touch in progress end without firing.
    void cancelSelection();

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchMoved(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    rill::Node* touchArea_ = nullptr;
    bool cancelled_ = false;
    bool beganInArea_ = true; ///< Kept from the last touch while there is no area.
};

} // namespace bramfin
