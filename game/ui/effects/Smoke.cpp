/*
 * Shows puffs of smoke that swell, then rise and fade, and remove themselves.
 */
#include "game/ui/effects/Smoke.h"

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool Smoke::init() {
    return initWithFile("images/common_effect_smoke.png");
}

void Smoke::startAnimation(float startScale, float endScale, float seconds) {
    setScale(startScale);
    const Vec2 rise(0, 0.7f * getContentSize().height);
    // Growth and rise follow each other, each taking `seconds`, so a puff of 0.3 lives 0.6 s.
    run(this, rill::ScaleTo::create(seconds, endScale),
        together(rill::MoveBy::create(seconds, rise), rill::FadeOut::create(seconds)), rill::RemoveSelf::create());
}

void Smoke::addPuff(Node* node, Vec2 position, float endScale) {
    // Anchored near its foot, the puff swells mostly upwards from the position.
    if (Smoke* puff = create())
        place(node, puff, position, Vec2(0.5f, 0.1f))->startAnimation(0, endScale, 0.3f);
}

void Smoke::playBurst(Node* node) {
    struct Puff {
        Vec2 share;
        float endScale;
    };
    // Places are shares of the node's size: on one of 200 by 100 the first puff stands at (74,
    // 20).
    constexpr Puff kPuffs[] = {
        {{0.37f, 0.2f}, 1.8f}, {{0.32f, 0.35f}, 1.6f}, {{0.77f, 0.52f}, 1.9f}, {{0.52f, 0.3f}, 2.2f}};
    for (const Puff& puff : kPuffs)
        addPuff(node, node->getContentSize().at(puff.share), puff.endScale);
}

} // namespace bramfin
