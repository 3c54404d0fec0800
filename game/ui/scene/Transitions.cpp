#include "game/ui/scene/Transitions.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "game/data/fish/B.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/scene/LoadingAnimation.h"

#include <limits>

namespace bramfin {

using rill::ScaleTo;

std::pair<Node*, Node*> IrisTransition::addIris() {
    inScene_->setVisible(false);
    outScene_->setVisible(true);

    Sprite* hole = sprite("images/common_transition_mask_circle.png");
    if (hole->getTexture()) // It is drawn from tiny to twice its size.
        hole->getTexture()->setAntiAliasTexParameters();
    hole->setPosition(kScreenCenter);
    auto* clip = place(this, rill::ClippingNode::create(hole), {}, std::numeric_limits<int>::max());
    clip->setAlphaThreshold(0);
    clip->setInverted(true);
    return {place(clip, rill::LayerColor::create({255, 219, 127, 255}), {}), hole};
}

void TransitionBalloon::onEnter() {
    IrisTransition::onEnter();
    constexpr float kAjar = 0.4f;
    const float step = duration_ / 5;
    run(addIris().second, rill::EaseBackOut::create(ScaleTo::create(step, kAjar)),
        rill::EaseBackIn::create(ScaleTo::create(step, kShut)), delay(step), call([this] { hideOutShowIn(); }),
        rill::EaseBackOut::create(ScaleTo::create(step, kAjar)), rill::EaseBackIn::create(ScaleTo::create(step, 1)),
        call([this] { finish(); }));
}

bool TransitionWithCharacter::init(float seconds, std::string message, rill::Scene* scene, bool reversed) {
    message_ = std::move(message);
    reversed_ = reversed;
    return initWithDuration(seconds, scene);
}

void TransitionWithCharacter::onEnter() {
    IrisTransition::onEnter();
    const auto [cover, hole] = addIris();

    constexpr float kLeft = 363;
    constexpr float kRight = 487;
    Sprite* fish = LoadingAnimation::swimmingFish(B::getInstance()->getGrowthType());
    place(cover, fit(leftAligned(bodyLabel(message_, 36)), 600), {429, 527});
    place(cover, LoadingAnimation::runningHero(), {reversed_ ? kRight : kLeft, 673})->setFlippedX(reversed_);
    place(cover, fish, {reversed_ ? kLeft : kRight, 642})->setFlippedX(reversed_);

    constexpr float kOpen = 2;
    const auto turnTo = [this](float scale) {
        return rill::EaseQuadraticActionOut::create(ScaleTo::create(duration_ / 4, scale));
    };
    hole->setScale(kOpen);
    run(hole, turnTo(kShut), delay(duration_ / 2), call([this] { hideOutShowIn(); }), turnTo(kOpen),
        call([this] { finish(); }));
}

} // namespace bramfin
