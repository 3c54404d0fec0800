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
    static ScrollViewBar* create(const ScrollView& view, ScrollView::Direction direction) {
        return make<ScrollViewBar>(view, direction);
    }

    ScrollViewBar(const ScrollView& view, ScrollView::Direction direction);
    bool init() override;

    /// From the view's bottom right corner for an upright bar, and from its bottom left for the other.
    void setPositionFromCorner(Vec2 position) { fromCorner_ = position; }
    Vec2 getPositionFromCorner() const { return fromCorner_; }

    void setWidth(float width);
    float getWidth() const;

    /// The opacity that it has whenever it shows.
    void setOpacity(std::uint8_t opacity) override { opacity_ = opacity; }
    std::uint8_t getOpacity() const override { return opacity_; }

    void setAutoHideEnabled(bool enabled);
    void setAutoHideTime(float seconds) { autoHideTime_ = seconds; }

    void copyLook(const ScrollViewBar& model);

    void onScrolled(Vec2 outOfBoundary);
    void onTouchBegan();
    void onTouchEnded();

    void onEnter() override;
    void update(float delta) override;

private:
    const ScrollView& view_;
    bool vertical_;
    Sprite* upperHalfCircle_ = nullptr;
    Sprite* lowerHalfCircle_ = nullptr;
    Sprite* body_ = nullptr;
    Vec2 fromCorner_{20, 20};
    float autoHideTime_ = 0.2f;
    float remainingTime_ = 0;
    std::uint8_t opacity_ = 102;
    bool touching_ = false;
    bool autoHide_ = true;
};

} // namespace rill::ui
