/*
 * Throws up paper scraps and keeps them falling for as long as the layer is updated. `addPapers`
 * creates them at one point and schedules `updatePapers`, which moves, turns and recycles each one
 * using the random values it drew in `setupRandom`. The list holds plain pointers to children of
 * the layer, so a paper taken off the layer must leave the list too.
 */
#include "game/ui/effects/ConfettiLayer.h"

#include "game/base/RandManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {
constexpr float kPaperScale = 0.5f;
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
    // With 0.5 lost each frame, a start of 16 rises for 32 frames, 264 points in all.
    speedY_ = random->getRandomFloat(14, 20);
    swayRising_ = random->getRandomInt(-45, 45);
    swayFalling_ = random->getRandomInt(-2, 1);
    setScale(kPaperScale);
    maxScaleX_ = kPaperScale;
    shrinking_ = true;
    // `minSpeedY_` is negative, so the product is positive: -4 allows up to 360 degrees.
    setRotation(random->getRandomFloat(0, minSpeedY_ * -90));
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
    const Size area = getContentSize();
    for (ConfettiPaper* paper : papers_) {
        Vec2 position = paper->getPosition() + Vec2(0, paper->getSpeedY());
        paper->setSpeedY(std::max(paper->getSpeedY() + paper->getAccelY(), paper->getMinSpeedY()));
        position.x += paper->getSpeedY() > 0 ? static_cast<float>(paper->getSwayRising()) / 6
                                             : static_cast<float>(paper->getSwayFalling());

        // One that has fallen out through the bottom of the screen comes back from above, as at the sides.
        const Size size = paper->getContentSize();
        // The sides are tested in the layer's space, the bottom in the world's, so the layer's own
        // place does not matter there. A paper that comes back keeps its speed, so it falls on and
        // does not shoot up again.
        if (position.x > area.width + size.width || position.x < -size.width ||
            convertToWorldSpace(position).y < -size.height)
            position = {RandManager::getInstance()->getRandomFloat(0, area.width), size.height + area.height};
        paper->setPosition(position);

        // For a widest scale of 0.5 this is 0.035, so a paper closes in 15 frames and opens in 15.
        const float step = (paper->getMaxScaleX() + 3) / 100;
        float scaleX = paper->getScaleX() + (paper->isShrinking() ? -step : step);
        // Stopping at 0 before turning back keeps the scale from going negative, which would
        // mirror the picture.
        if (scaleX <= 0) {
            scaleX = 0;
            paper->setShrinking(false);
        } else if (scaleX >= paper->getMaxScaleX()) {
            scaleX = paper->getMaxScaleX();
            paper->setShrinking(true);
        }
        paper->setScaleX(scaleX);
    }
}

} // namespace bramfin
