#pragma once

#include "game/ui/controls/ScrollViewEx.h"

#include <cstdint>

namespace bramfin {

/// A scroll view that comes to rest on whole pages. A quick swipe turns exactly one.
class PageScrollView : public ScrollViewEx {
public:
    static PageScrollView* create(rill::Size viewSize, Node* container = nullptr) {
        return rill::make<PageScrollView>(&PageScrollView::initWithViewSize, viewSize, container);
    }
    bool initWithViewSize(const rill::Size& viewSize, Node* container);
    ~PageScrollView() override;

    virtual rill::Size getPageSize() const { return pageSize_; }
    /// To be set before paging is switched on: a page of no size cannot be snapped to.
    virtual void setPageSize(rill::Size size) { pageSize_ = size; }

    /// The page that fills most of the view, counted from 0.
    int getCurrentPage() const;

    /// Here pages count from 1. One that does not exist is ignored.
    void scrollToPage(int page, bool animated);

    void setContentOffset(rill::Vec2 offset, bool animated = false) override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchMoved(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;
    void onTouchCancelled(rill::Touch* touch, rill::Event* event) override;

protected:
    void relocateContainer(bool animated) override;
    void deaccelerateScrolling(float delta) override;
    void scrollByWheel(rill::Vec2 notches) override;

private:
    rill::Size pageSize_;

public:
    /// Off when the view is made; the owner switches it on.
    bool pagingEnabled = false;

private:
    /// Microseconds of the wall clock.
    std::int64_t touchStartTime_ = 0;
    float touchStartX_ = 0;
    int currentPage_ = 0;
    bool flickPending_ = false;
};

} // namespace bramfin
