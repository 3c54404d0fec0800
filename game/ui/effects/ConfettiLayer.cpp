#include "game/ui/effects/ConfettiLayer.h"

#include "game/base/RandManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {
constexpr float kGravity = 0.5f;
constexpr float kPaperScale = 0.5f;
constexpr float kFlipStep = 0.035f;
} // namespace

bool ConfettiPaper::init() {
    // Drawn from 101 values, so the first colour comes a little more often than the others.
    const int draw = RandManager::getInstance()->getRandomInt(0, 100);
    if (!initWithFile(format("images/common_effect_paper_%d.png", draw % 4 + 1)))
        return false;
    setupRandom();
    return true;
}

void ConfettiPaper::setupRandom() {
    RandManager* random = RandManager::getInstance();
    minSpeedY_ = -random->getRandomFloat(2, 6);
    speedY_ = random->getRandomFloat(14, 20);
    swayRising_ = random->getRandomInt(-45, 45) / 6.0f;
    swayFalling_ = random->getRandomInt(-2, 1);
    setScale(kPaperScale);
    setRotation(random->getRandomFloat(0, minSpeedY_ * -90));
}

void ConfettiPaper::flutter(Size area) {
    const float rise = speedY_;
    speedY_ = std::max(speedY_ - kGravity, minSpeedY_);
    Vec2 next = getPosition() + Vec2(speedY_ > 0 ? swayRising_ : swayFalling_, rise);

    const Size size = getContentSize();
    if (next.x > area.width + size.width || next.x < -size.width ||
        getParent()->convertToWorldSpace(next).y < -size.height)
        next = {RandManager::getInstance()->getRandomFloat(0, area.width), area.height + size.height};
    setPosition(next);
    flip();
}

void ConfettiPaper::flip() {
    const float scale = std::clamp(getScaleX() + (shrinking_ ? -kFlipStep : kFlipStep), 0.0f, kPaperScale);
    setScaleX(scale);
    if (scale == 0 || scale == kPaperScale)
        shrinking_ = scale > 0;
}

bool ConfettiLayer::init() {
    if (!Layer::init())
        return false;
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    return true;
}

void ConfettiLayer::addPapers(int count) {
    const Vec2 source = getContentSize().at({0.5f, 1}) - Vec2(0, 350);
    for (; count > 0; --count) {
        if (auto* paper = ConfettiPaper::create())
            papers_.push_back(place(this, paper, source));
    }
    schedule(&ConfettiLayer::updatePapers);
}

void ConfettiLayer::updatePapers(float /*seconds*/) {
    for (ConfettiPaper* paper : papers_)
        paper->flutter(getContentSize());
}

} // namespace bramfin
