#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/ui/controls/MenuEx.h"

namespace bramfin {

/// A scroll view with buttons in it. A drag cancels the tap on the menus that it has been given.
///
/// Such a menu should also have the view as its touch area, so that what is scrolled out of sight cannot be tapped.
class ScrollViewEx : public rill::extension::ScrollView {
public:
    static ScrollViewEx* create(rill::Size viewSize) {
        return rill::make<ScrollViewEx>(&ScrollViewEx::initWithViewSize, viewSize, nullptr);
    }

    virtual MenuEx* getMenu() const { return menu_; }
    virtual void setMenu(MenuEx* menu) { menu_ = menu; }
    void addMenu(MenuEx* menu) { furtherMenus_.pushBack(menu); }

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchMoved(rill::Touch* touch, rill::Event* event) override;

private:
    rill::RefPtr<MenuEx> menu_;
    rill::Vector<MenuEx*> furtherMenus_;
    rill::Vec2 touchStart_; ///< In view coordinates.
};

} // namespace bramfin
