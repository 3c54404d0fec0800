/*
 * Sizes, places and fades a scroll bar built from three sprites: a body stretched to length and a
 * half disc at each end. `init` makes the parts, lays them out once through `onScrolled` and then
 * hides them. After that, `onScrolled` reads the sizes and the container's position from the view,
 * reshapes the bar and, with auto-hide on, restarts the countdown that `update` turns into fading.
 * A touch holds that countdown until it ends.
 */
#include "engine/widgets/scrolling/ScrollViewBar.h"

#include "engine/director/Utils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace rill::ui {

namespace {

/// How much faster than the content is pulled past an edge the bar shrinks.
constexpr float kSqueeze = 20;

/// A white half disc, 12 x 6, in a palette of thirteen steps of alpha.
constexpr std::string_view kHalfCircleImage =
    "iVBORw0KGgoAAAANSUhEUgAAAAwAAAAGCAMAAADAMI+zAAAAJ1BMVEX///////////////////////////////////////////////////9Ruv0S"
    "AAAADXRSTlMAFSpAVWqAlaq/1Or/Q7xX4wAAAC9JREFUGBljYGBgYOPi4eFiAzIYGJiATBDgYgJyoGwgD6gGIg4i2RASICmEBA8PAFmUAq2q99YC"
    "AAAAAElFTkSuQmCC";

/// A white row, 12 x 1, stretched to the bar's length.
constexpr std::string_view kBodyImage =
    "iVBORw0KGgoAAAANSUhEUgAAAAwAAAABCAMAAADdNb8LAAAAA1BMVEX///+nxBvIAAAAC0lEQVR42mNgQAIAAA0AAaPi+BkAAAAASUVORK5CYII=";

} // namespace

const Color3B ScrollViewBar::DEFAULT_COLOR{52, 65, 87};

ScrollViewBar::ScrollViewBar(ScrollView* parent, ScrollView::Direction direction)
    : parentView_(parent), direction_(direction) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool ScrollViewBar::init() {
    if (!ProtectedNode::init())
        return false;
    // A part that cannot be made, as when its texture cannot, leaves no bar: the view then scrolls without one.
    const auto addPart = [this](Sprite* part) {
        if (part) {
            part->setAnchorPoint(anchor::kBottom);
            addProtectedChild(part);
        }
        return part;
    };
    upperHalfCircle_ = addPart(utils::createSpriteFromBase64(kHalfCircleImage));
    if (!upperHalfCircle_)
        return false;
    // The lower end reuses the upper one's texture, turned over. Anchored at its bottom edge, it
    // hangs down from the body's foot as the upper one rises from the body's top.
    lowerHalfCircle_ = Sprite::createWithTexture(upperHalfCircle_->getTexture(), upperHalfCircle_->getTextureRect(),
                                                 upperHalfCircle_->isTextureRectRotated());
    if (!lowerHalfCircle_)
        return false;
    lowerHalfCircle_->setScaleY(-1);
    addPart(lowerHalfCircle_);
    body_ = addPart(utils::createSpriteFromBase64(kBodyImage));
    if (!body_)
        return false;
    setColor(DEFAULT_COLOR);
    onScrolled({});
    // `onScrolled` has just shown the bar and started its countdown, so both are undone here. The
    // base class is named because this class's own `setOpacity` only records the value.
    ProtectedNode::setOpacity(0);
    autoHideRemainingTime_ = 0;
    if (direction_ == ScrollView::Direction::HORIZONTAL)
        setRotation(90);
    return true;
}

// Only the margins are stored; the bar moves at the next `onScrolled`.
void ScrollViewBar::setPositionFromCorner(Vec2 position) {
    marginFromBoundary_ = isVertical() ? position.x : position.y;
    marginForLength_ = isVertical() ? position.y : position.x;
}

Vec2 ScrollViewBar::getPositionFromCorner() const {
    return isVertical() ? Vec2(marginFromBoundary_, marginForLength_) : Vec2(marginForLength_, marginFromBoundary_);
}

void ScrollViewBar::setWidth(float width) {
    // The unscaled width is the divisor, so repeated calls do not build on each other: 6 over a
    // body 12 wide gives 0.5.
    const float scale = width / body_->getContentSize().width;
    body_->setScaleX(scale);
    upperHalfCircle_->setScale(scale);
    lowerHalfCircle_->setScale(-scale);
}

float ScrollViewBar::getWidth() const {
    return body_->getBoundingBox().size.width;
}

void ScrollViewBar::setAutoHideEnabled(bool enabled) {
    autoHideEnabled_ = enabled;
    ProtectedNode::setOpacity(!enabled && !touching_ && autoHideRemainingTime_ <= 0 ? opacity_ : 0);
}

void ScrollViewBar::onScrolled(Vec2 outOfBoundary) {
    if (autoHideEnabled_) {
        autoHideRemainingTime_ = autoHideTime_;
        ProtectedNode::setOpacity(opacity_);
    }

    const Size innerSize = parentView_->getInnerContainer()->getContentSize();
    const Size viewSize = parentView_->getContentSize();
    const Vec2 containerPosition = parentView_->getInnerContainerPosition();
    const float inner = isVertical() ? innerSize.height : innerSize.width;
    const float view = isVertical() ? viewSize.height : viewSize.width;
    const float out = isVertical() ? outOfBoundary.y : outOfBoundary.x;
    const float position = -(isVertical() ? containerPosition.y : containerPosition.x);

    // A view 200 high over content 800 high, with margins of 20, gives a length of 200 / 800 * 160
    // = 40. Pulled 10 past an edge, the denominator becomes 800 + 10 * 20 = 1000 and the length
    // 32.
    float lengthDenominator = inner;
    if (out != 0)
        lengthDenominator += std::abs(out) * kSqueeze;
    // Content of no length, before it is laid out, gives a bar of none, where the division would give one without end.
    const float length = lengthDenominator != 0 ? view / lengthDenominator * std::abs(view - 2 * marginForLength_) : 0;

    float positionDenominator = inner - view;
    if (out != 0)
        positionDenominator += std::abs(out);
    // At the top of that content the container stands at -600, so the ratio is 1 and the foot 120
    // + 20 = 140, with the body ending at 180. The clamp keeps the bar at its end while the
    // content is pulled further.
    const float ratio = positionDenominator != 0 ? std::clamp(position / positionDenominator, 0.0f, 1.0f) : 0;
    const float foot = (view - length - 2 * marginForLength_) * ratio + marginForLength_;

    setPosition(isVertical() ? Vec2(viewSize.width - marginFromBoundary_, foot) : Vec2(foot, marginFromBoundary_));
    body_->setScaleY(length / body_->getTextureRect().size.height);
    upperHalfCircle_->setPositionY(body_->getPositionY() + length);
}

void ScrollViewBar::onTouchBegan() {
    if (autoHideEnabled_)
        touching_ = true;
}

void ScrollViewBar::onTouchEnded() {
    if (!autoHideEnabled_)
        return;
    touching_ = false;
    // Only a bar that is still showing gets its full time again; a tap that scrolled nothing does
    // not bring up a hidden one.
    if (autoHideRemainingTime_ > 0)
        autoHideRemainingTime_ = autoHideTime_;
}

void ScrollViewBar::onEnter() {
    ProtectedNode::onEnter();
    scheduleUpdate();
}

void ScrollViewBar::update(float delta) {
    if (!autoHideEnabled_ || autoHideRemainingTime_ <= 0 || touching_)
        return;
    autoHideRemainingTime_ -= delta;
    // The time left can exceed the fade time once `setAutoHideTime` has shortened it. Fading waits
    // until it no longer does, which keeps the ratio below from passing 1.
    if (autoHideRemainingTime_ > autoHideTime_)
        return;
    autoHideRemainingTime_ = std::max(autoHideRemainingTime_, 0.0f);
    ProtectedNode::setOpacity(static_cast<std::uint8_t>(autoHideRemainingTime_ / autoHideTime_ * opacity_));
}

} // namespace rill::ui
