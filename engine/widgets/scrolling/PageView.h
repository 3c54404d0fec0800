#pragma once

#include "engine/widgets/scrolling/ListView.h"

namespace rill::ui {

/// A list whose items are pages as large as the view. A slow drag settles on the nearest page; a fling, or a notch of
/// the wheel, turns one. No page dots are drawn: where they would sit is kept for an owner that draws its own.
class PageView : public ListView {
public:
    static PageView* create() { return make<PageView>(); }
    /// What the object factory makes under the class's name.
    static Ref* createInstance();
    bool init() override;
    std::string getDescription() const override { return "PageView"; }

    void setDirection(Direction direction) override;

    /// The page at the centre of the view as of the last move of the content, or the page that a fling turns to;
    /// -1 until the content first moves.
    int getCurrentPageIndex() const { return currentPageIndex_; }
    /// Where page dots sit, as a fraction of the view's size: at the middle of the bottom for a row of pages, of the
    /// left edge for a column.
    Vec2 getIndicatorPositionAsAnchorPoint() const { return indicatorPositionAsAnchorPoint_; }

protected:
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;
    void remedyLayoutParameter(Widget& item) override;
    void moveInnerContainer(Vec2 delta, bool canStartBounceBack) override;
    void handleReleaseLogic(Touch* touch) override;
    void scrollByWheel(Vec2 notches) override;
    float getAutoScrollStopEpsilon() const override { return 0.001f; }

private:
    /// To the page that comes into view when the content moves that way.
    void turnPage(Vec2 movement);

    Vec2 indicatorPositionAsAnchorPoint_{0.5f, 0.1f};
    int currentPageIndex_ = -1;
};

} // namespace rill::ui
