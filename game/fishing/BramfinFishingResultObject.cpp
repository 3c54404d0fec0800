/*
 * Builds the caught fish from the Child2 texture slot in its "wait" animation, and adds glitter if
 * the current fish has the gold pattern.
 */
#include "game/fishing/BramfinFishingResultObject.h"

#include "engine/scene/ParticleSystemQuad.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool BramfinFishingResultObject::init() {
    if (!BramfinBase::init(true, PatternSlot::Child2, "wait"))
        return false;
    if (B::getInstance()->getPatternId() != FishingManager::kGoldPatternId)
        return true;
    // The glitter is optional: without its particle file, init() still succeeds with a plain fish.
    if (auto* glitter = rill::ParticleSystemQuad::create("particles/fishing_bramfin_flash.plist"))
        placeCentered(this, glitter)->setPositionType(rill::ParticleSystem::PositionType::Relative);
    return true;
}

} // namespace bramfin
