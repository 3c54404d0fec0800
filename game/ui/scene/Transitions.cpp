/*
 * Draws two scene transitions with one shared device, a coloured cover with a round hole in it.
 * `addIris` sets this up over the outgoing scene, and each `onEnter` then runs one sequence on the
 * hole: shrink, wait, swap the scenes, grow, finish. The swap comes while the hole is shut, so it
 * is not seen. The steps are fractions of `duration_` and must add up to it.
 */
#include "game/ui/scene/Transitions.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "game/base/LanguageUtils.h"
#include "game/data/fish/B.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/LoadingAnimation.h"

#include <limits>

namespace bramfin {

using rill::ScaleTo;

namespace {

constexpr float kShut = 0.00002f; ///< The scale of the closed hole.

/// Shows the outgoing scene only, and gives the cover and the hole, whose scale opens and closes it.
std::pair<Node*, Node*> addIris(rill::TransitionScene* transition, rill::Scene* in, rill::Scene* out) {
    in->setVisible(false);
    out->setVisible(true);

    Node* cover = rill::LayerColor::create({255, 219, 127, 255});
    Sprite* hole = sprite("images/common_transition_mask_circle.png");
    if (hole->getTexture()) // It is drawn from tiny to twice its size.
        hole->getTexture()->setAntiAliasTexParameters();
    hole->setPosition(visibleRect().center());
    auto* clip = rill::ClippingNode::create(hole);
    // With the threshold at zero the stencil follows the picture's alpha, not its whole rectangle;
    // inverted, it cuts the cover away inside the circle and keeps it outside.
    clip->setAlphaThreshold(0);
    clip->setInverted(true);
    clip->addChild(cover);
    transition->addChild(clip, std::numeric_limits<int>::max());
    return {cover, hole};
}

} // namespace

void TransitionBalloon::onEnter() {
    TransitionScene::onEnter();
    constexpr float kAjar = 0.4f;
    // Two steps close the hole, one waits and two open it. At 2.5 seconds a step is 0.5, and the
    // scenes change places at 1.5.
    const float step = duration_ / 5;
    run(addIris(this, inScene_, outScene_).second, rill::EaseBackOut::create(ScaleTo::create(step, kAjar)),
        rill::EaseBackIn::create(ScaleTo::create(step, kShut)), delay(step), call([this] { hideOutShowIn(); }),
        rill::EaseBackOut::create(ScaleTo::create(step, kAjar)), rill::EaseBackIn::create(ScaleTo::create(step, 1)),
        call([this] { finish(); }));
}

void TransitionBalloon::onExit() {
    TransitionScene::onExit();
}

bool TransitionWithCharacter::init(float seconds, std::string message, rill::Scene* scene, bool reversed) {
    message_ = std::move(message);
    reversed_ = reversed;
    return initWithDuration(seconds, scene);
}

void TransitionWithCharacter::onEnter() {
    TransitionScene::onEnter();
    const auto [cover, hole] = addIris(this, inScene_, outScene_);

    constexpr float kLeft = 363;
    constexpr float kRight = 487;
    Sprite* fish = LoadingAnimation::swimmingFish(B::getInstance()->getGrowthType());
    Label* words = Label::createWithTTF(message_, LanguageUtils::getFontPath(), 36, Size::ZERO,
                                        rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
    words->setColor(palette::kBrown);
    // The words and both runners are children of the cover, so the hole cuts them too. When
    // reversed, the runners trade places and are mirrored, which keeps the fish in front.
    place(cover, words, {429, 527});
    place(cover, LoadingAnimation::runningHero(), {reversed_ ? kRight : kLeft, 673})->setFlippedX(reversed_);
    place(cover, fish, {reversed_ ? kLeft : kRight, 642})->setFlippedX(reversed_);

    constexpr float kOpen = 2;
    const auto turnTo = [this](float scale) {
        return rill::EaseQuadraticActionOut::create(ScaleTo::create(duration_ / 4, scale));
    };
    hole->setScale(kOpen);
    // A quarter to close, half shut, a quarter to open: at 2.5 seconds that is 0.625, 1.25 and
    // 0.625, with the swap at 1.875.
    run(hole, turnTo(kShut), delay(duration_ / 2), call([this] { hideOutShowIn(); }), turnTo(kOpen),
        call([this] { finish(); }));
}

void TransitionWithCharacter::onExit() {
    TransitionScene::onExit();
}

} // namespace bramfin
