#pragma once

#include "engine/widgets/scrolling/ScrollView.h"

namespace rill {
class Sprite;
}

namespace rill::ui {

/// The rounded bar along the edge of a scroll view. Its length says how much of the content shows and its place
/// where; it fades out soon after the last movement. It is built upright, and turned for the bottom edge.
class ScrollViewBar : public ProtectedNode {
public:
    static const Color3B DEFAULT_COLOR;

    static ScrollViewBar* create(ScrollView* parent, ScrollView::Direction direction) {
        return make<ScrollViewBar>(parent, direction);
    }

    ScrollViewBar(ScrollView* parent, ScrollView::Direction direction);
    bool init() override;

    /// From the view's bottom right corner for an upright bar, and from its bottom left for the other.
    void setPositionFromCorner(Vec2 position);
    Vec2 getPositionFromCorner() const;

    void setWidth(float width);
    float getWidth() const;

    /// The opacity that it has whenever it shows.
    void setOpacity(std::uint8_t opacity) override { opacity_ = opacity; }
    std::uint8_t getOpacity() const override { return opacity_; }

    void setAutoHideEnabled(bool enabled);
    bool isAutoHideEnabled() const { return autoHideEnabled_; }
    void setAutoHideTime(float seconds) { autoHideTime_ = seconds; }
    float getAutoHideTime() const { return autoHideTime_; }

    virtual void onScrolled(Vec2 outOfBoundary);
    void onTouchBegan();
    void onTouchEnded();

    void onEnter() override;
    void update(float delta) override;

private:
    bool isVertical() const { return direction_ == ScrollView::Direction::VERTICAL; }

    /// The view it belongs to, which owns it.
    ScrollView* parentView_;
    ScrollView::Direction direction_;
    Sprite* upperHalfCircle_ = nullptr;
    Sprite* lowerHalfCircle_ = nullptr;
    Sprite* body_ = nullptr;
    std::uint8_t opacity_ = 102;
    /// Across the bar, from the view's edge.
    float marginFromBoundary_ = 20;
    /// Left free at each end along the bar.
    float marginForLength_ = 20;
    bool touching_ = false;
    bool autoHideEnabled_ = true;
    float autoHideTime_ = 0.2f;
    float autoHideRemainingTime_ = 0;
};

} // namespace rill::ui
