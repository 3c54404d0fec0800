#include "game/league/match/Staging.h"

#include "engine/scene/ParticleSystemQuad.h"
#include "game/characters/ActorBase.h"
#include "game/ui/effects/Entrances.h"

namespace bramfin::staging {

using rill::MoveBy;

void hop(ActorBase* actor, Callback onLanded) {
    actor->pinShadowToGround();
    run(actor, rill::EaseQuadraticActionInOut::create(MoveBy::create(0.3f, Vec2{0, 30})),
        rill::EaseBounceOut::create(MoveBy::create(0.3f, Vec2{0, -30})), call(std::move(onLanded)));
}

void emitUnder(Node* fish, std::string_view file, int z, float seconds) {
    if (auto* particles = rill::ParticleSystemQuad::create(file)) {
        place(fish->getParent(), particles, fish->getPosition() - Vec2{0, 40}, z);
        run(particles, delay(seconds), rill::RemoveSelf::create());
    }
}

rill::Spawn* riseIn(Node* node) {
    return slideIn<rill::EaseBackOut>(node, -20, 0.3f);
}

} // namespace bramfin::staging
