#pragma once

#include "game/ui/controls/ScrollViewEx.h"

namespace bramfin {

/// A scroll view that comes to rest on whole pages. A quick swipe turns exactly one.
class PageScrollView : public ScrollViewEx {
public:
    /// A page starts as large as the view, and paging starts off.
    static PageScrollView* create(rill::Size viewSize, Node* container = nullptr) {
        return rill::make<PageScrollView>(&PageScrollView::initWithViewSize, viewSize, container);
    }
    bool initWithViewSize(const rill::Size& viewSize, Node* container);

    virtual rill::Size getPageSize() const { return pageSize_; }
    virtual void setPageSize(rill::Size size) { pageSize_ = size; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }

    /// The page that fills most of the view, counted from 0.
    int getCurrentPage() const;

    /// Here pages count from 1. One that does not exist is ignored.
    void scrollToPage(int page, bool animated);

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

protected:
    void relocateContainer(bool animated) override;
    void updateSmoothScroll(float delta) override;
    void scrollByWheel(rill::Vec2 notches) override;

private:
    void turnTo(int index);

    rill::Size pageSize_;
    /// How long the touch has lasted, on the game's clock rather than the wall's, so that a swipe is judged the same
    /// however fast the frames are drawn. A quick one turns one page from the page it began on.
    float touchSeconds_ = 0;
    float touchStartX_ = 0;
    int touchStartPage_ = 0;
    bool pagingEnabled_ = false;
};

} // namespace bramfin
