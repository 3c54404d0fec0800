#pragma once

#include "engine/widgets/scrolling/ListView.h"

namespace rill::ui {

/// A list whose items are pages as large as the view. A slow drag settles on the nearest page; a fling, or a notch of
/// the wheel, turns one.
class PageView : public ListView {
public:
    static PageView* create() { return make<PageView>(); }
    bool init() override;
    std::string getDescription() const override { return "PageView"; }

    /// The page at the centre of the view, or -1 where there are none.
    int getCurrentPageIndex() const { return getIndex(getCenterItemInCurrentView()); }

protected:
    Widget* createCloneInstance() const override { return create(); }
    void remedyLayoutParameter(Widget& item) override;
    void handleReleaseLogic(Touch* touch) override;
    void scrollByWheel(Vec2 notches) override;
    float getAutoScrollStopEpsilon() const override { return 0.001f; }

private:
    /// To the page that comes into view when the content moves that way.
    void turnPage(Vec2 movement);
};

} // namespace rill::ui
