#include "engine/widgets/scrolling/ScrollViewBar.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace rill::ui {

namespace {

constexpr int kWidth = 12;
constexpr int kRadius = kWidth / 2;

/// How much faster than the content is pulled past an edge the bar shrinks.
constexpr float kSqueeze = 20;

/// A white half disc, and below it two solid rows for the body.
Texture2D* makeTexture() {
    constexpr int kHeight = kRadius + 2;
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float inside =
                y >= kRadius ? 1 : kRadius + 0.5f - Vec2(x + 0.5f, y + 0.5f).distance({kRadius, kRadius});
            texels.insert(texels.end(), {255, saturate<std::uint8_t>(255 * inside)});
        }
    }
    auto* texture = make<Texture2D>();
    texture->initWithData(texels, PixelFormat::AI88, kWidth, kHeight);
    return texture;
}

} // namespace

ScrollViewBar::ScrollViewBar(const ScrollView& view, ScrollView::Direction direction)
    : view_(view), vertical_(direction == ScrollView::Direction::VERTICAL) {}

bool ScrollViewBar::init() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    const auto addPart = [this, texture = makeTexture()](const Rect& rect) {
        auto* part = Sprite::createWithTexture(texture, rect);
        part->setAnchorPoint(anchor::kBottom);
        addProtectedChild(part);
        return part;
    };
    upperHalfCircle_ = addPart({0, 0, kWidth, kRadius});
    lowerHalfCircle_ = addPart({0, 0, kWidth, kRadius});
    body_ = addPart({0, kRadius + 1, kWidth, 1});
    setWidth(kWidth);
    setColor({52, 65, 87});
    setRotation(vertical_ ? 0 : 90);

    onScrolled({});
    remainingTime_ = 0;
    ProtectedNode::setOpacity(0);
    return true;
}

void ScrollViewBar::setWidth(float width) {
    const float scale = width / body_->getContentSize().width;
    body_->setScaleX(scale);
    upperHalfCircle_->setScale(scale);
    lowerHalfCircle_->setScale(scale, -scale);
}

float ScrollViewBar::getWidth() const {
    return body_->getBoundingBox().size.width;
}

void ScrollViewBar::setAutoHideEnabled(bool enabled) {
    autoHide_ = enabled;
    ProtectedNode::setOpacity(enabled ? 0 : opacity_);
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

    const float length = inner > 0 ? view / (inner + out * kSqueeze) * std::abs(view - 2 * margin) : 0;
    const float travel = inner - view + out;
    const float ratio = travel != 0 ? std::clamp(-along(view_.getInnerContainerPosition()) / travel, 0.0f, 1.0f) : 0;
    const float foot = (view - length - 2 * margin) * ratio + margin;

    setPosition(vertical_ ? Vec2(view_.getContentSize().width - fromCorner_.x, foot) : Vec2(foot, fromCorner_.y));
    body_->setScaleY(length / body_->getContentSize().height);
    upperHalfCircle_->setPositionY(length);
}

void ScrollViewBar::onTouchEnded() {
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
    remainingTime_ = std::max(remainingTime_ - delta, 0.0f);
    ProtectedNode::setOpacity(saturate<std::uint8_t>(remainingTime_ / autoHideTime_ * opacity_));
}

} // namespace rill::ui
