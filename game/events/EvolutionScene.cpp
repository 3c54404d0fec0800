/*
 * Plays the talk of the transformation, applies it to the fish as the scene opens, and fades to
 * the retirement scene at the end.
 */
#include "game/events/EvolutionScene.h"

#include "game/data/career/GenerationRules.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/Router.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

bool EvolutionScene::init() {
    if (!TalkBaseScene::init("random_event_story.json", kPositionFile, 1))
        return false;
    // Comes after the base class has started up, so a failed init leaves the fish unchanged.
    career::evolveFish();
    SoundManager::playEventBGM();
    getTitleSprite()->setTitle(text("evolution_scene_title", "ふしぎな へんしん"));
    return true;
}

void EvolutionScene::endEvent() {
    constexpr float kFadeSeconds = 3;
    SoundManager::getInstance()->fadeOutBGM(kFadeSeconds);
    fadeToScene(router::retirementScene(), kFadeSeconds);
}

} // namespace bramfin
