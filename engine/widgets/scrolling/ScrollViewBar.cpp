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
    "AAAADXRSTlMAFSpAVWqAlaq/1Or/Q7xX4wAAACxJREFUeNpjYGBgYOPi4eFiYwABJiATBLiYgBwoG8gDquGBAzaEBEiKBwkAAFmUAq1RMVaOAAAA"
    "AElFTkSuQmCC";

/// A white row, 12 x 1, stretched to the bar's length.
constexpr std::string_view kBodyImage =
    "iVBORw0KGgoAAAANSUhEUgAAAAwAAAABCAMAAADdNb8LAAAAA1BMVEX///+nxBvIAAAAC0lEQVR42mNgQAIAAA0AAaPi+BkAAAAASUVORK5CYII=";

} // namespace

ScrollViewBar::ScrollViewBar(const ScrollView& view, ScrollView::Direction direction)
    : view_(view), vertical_(direction == ScrollView::Direction::VERTICAL) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool ScrollViewBar::init() {
    if (!ProtectedNode::init())
        return false;
    const auto addPart = [this](Sprite* part) {
        part->setAnchorPoint(anchor::kBottom);
        addProtectedChild(part);
        return part;
    };
    upperHalfCircle_ = addPart(utils::createSpriteFromBase64(kHalfCircleImage));
    lowerHalfCircle_ = Sprite::createWithTexture(upperHalfCircle_->getTexture(), upperHalfCircle_->getTextureRect(),
                                                 upperHalfCircle_->isTextureRectRotated());
    lowerHalfCircle_->setScaleY(-1);
    addPart(lowerHalfCircle_);
    body_ = addPart(utils::createSpriteFromBase64(kBodyImage));
    setColor({52, 65, 87});
    onScrolled({});
    ProtectedNode::setOpacity(0);
    remainingTime_ = 0;
    if (!vertical_)
        setRotation(90);
    return true;
}

void ScrollViewBar::setWidth(float width) {
    const float scale = width / body_->getContentSize().width;
    body_->setScaleX(scale);
    upperHalfCircle_->setScale(scale);
    lowerHalfCircle_->setScale(-scale);
}

float ScrollViewBar::getWidth() const {
    return body_->getBoundingBox().size.width;
}

void ScrollViewBar::setAutoHideEnabled(bool enabled) {
    autoHide_ = enabled;
    ProtectedNode::setOpacity(!enabled && !touching_ && remainingTime_ <= 0 ? opacity_ : 0);
}

void ScrollViewBar::copyLook(const ScrollViewBar& model) {
    fromCorner_ = model.fromCorner_;
    autoHideTime_ = model.autoHideTime_;
    setWidth(model.getWidth());
    setColor(model.getColor());
    setAutoHideEnabled(model.autoHide_);
}

void ScrollViewBar::onScrolled(Vec2 outOfBoundary) {
    if (autoHide_) {
        remainingTime_ = autoHideTime_;
        ProtectedNode::setOpacity(opacity_);
    }

    const auto along = [this](Vec2 v) { return vertical_ ? v.y : v.x; };
    const float inner = along(view_.getInnerContainer()->getContentSize().at(anchor::kTopRight));
    const float view = along(view_.getContentSize().at(anchor::kTopRight));
    const float out = std::abs(along(outOfBoundary));
    const float margin = along(fromCorner_);

    // Content of no length gives a bar of none, where the division would give one without end.
    const float length = inner > 0 ? view / (inner + out * kSqueeze) * std::abs(view - 2 * margin) : 0;
    const float travel = inner - view + out;
    const float ratio = travel != 0 ? std::clamp(-along(view_.getInnerContainerPosition()) / travel, 0.0f, 1.0f) : 0;
    const float foot = (view - length - 2 * margin) * ratio + margin;

    setPosition(vertical_ ? Vec2(view_.getContentSize().width - fromCorner_.x, foot) : Vec2(foot, fromCorner_.y));
    body_->setScaleY(length / body_->getContentSize().height);
    upperHalfCircle_->setPositionY(length);
}

void ScrollViewBar::onTouchBegan() {
    if (autoHide_)
        touching_ = true;
}

void ScrollViewBar::onTouchEnded() {
    if (!autoHide_)
        return;
    touching_ = false;
    if (remainingTime_ > 0)
        remainingTime_ = autoHideTime_;
}

void ScrollViewBar::onEnter() {
    ProtectedNode::onEnter();
    scheduleUpdate();
}

void ScrollViewBar::update(float delta) {
    ProtectedNode::update(delta);
    if (!autoHide_ || remainingTime_ <= 0 || touching_)
        return;
    remainingTime_ -= delta;
    if (remainingTime_ > autoHideTime_)
        return;
    remainingTime_ = std::max(remainingTime_, 0.0f);
    ProtectedNode::setOpacity(saturate<std::uint8_t>(remainingTime_ / autoHideTime_ * opacity_));
}

} // namespace rill::ui
