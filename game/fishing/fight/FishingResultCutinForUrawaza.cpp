/*
 * Replaces the catch, its cry, the texts and the last tap of the base class, and leaves the order
 * of the announcement to it. Since init() passes kRare, the wyrmlet gets the band and shines of a
 * rare fish.
 */
#include "game/fishing/fight/FishingResultCutinForUrawaza.h"

#include "game/characters/ActorBase.h"
#include "game/data/career/EventRules.h"
#include "game/data/story/RandomEvent.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/pond/FishingScene.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

void FishingResultCutinForUrawaza::showBramfin() {
    showCatch(
        []() -> Node* {
            ActorBase* wyrmlet = ActorBase::create("animations/actors/wyrmlet.flb");
            wyrmlet->playAnimation("wait", true);
            return wyrmlet;
        },
        [] { SoundManager::playNoiseSE(); });
}

std::string FishingResultCutinForUrawaza::getTitleText() const {
    return text("fishing_result_cutin_wyrmlet", "なんと\nワームレットが\nつれた！");
}

std::string FishingResultCutinForUrawaza::getCommentText() const {
    return text("fishing_result_text_wyrmlet_1", "ややっ！ これは\nトロップじゃないぞ！");
}

std::string FishingResultCutinForUrawaza::getBonusText() const {
    return text("fishing_result_text_wyrmlet_2", "はずかしがっておる\nにがして やろうな");
}

void FishingResultCutinForUrawaza::handleTap() {
    // The callback given to showAnimation() is not called, since this tap changes the scene
    // itself. The pond is asked for a new fish, and `true` makes the fisherman apologise.
    SoundManager::playSelectSE();
    career::sufferSecretEvent(RandomEvent::kWrongCatch);
    fadeToScene(FishingScene::createScene(FishingScene::kNewFish, true), kFishingFadeSeconds);
}

} // namespace bramfin
