/*
 * Four talk scenes built on one pattern: init() loads a talk from a story file and sets its title,
 * and endEvent() picks the next scene. Three of them take talks 1 to 3 of the same story file,
 * while the level cap has a file of its own. Where a scene has progress to record or state to
 * clear, endEvent() does so before it asks the router for the next scene.
 */
#include "game/events/TutorialStories.h"

#include "game/data/career/EventRules.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/GameStateManager.h"
#include "game/services/account/SupportIdManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/Router.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr std::string_view kStory = "tutorial_story.json";
constexpr int kOpeningTalk = 1;
constexpr int kFirstWinTalk = 2;
constexpr int kSpecialShopTalk = 3;

} // namespace

bool TutorialStartScene::init() {
    if (!TalkBaseScene::init(kStory, kPositionFile, kOpeningTalk))
        return false;
    getTitleSprite()->setTitle(text("tutorial_start_scene_title", "ようこそ ウィアマスへ"));
    return true;
}

void TutorialStartScene::onEnterTransitionDidFinish() {
    TalkBaseScene::onEnterTransitionDidFinish();
    // Any sooner, and the start screen's fade would take this tune with it.
    SoundManager::playOpeningBGM();
    SupportIdManager::getInstance()->registerAndFetchSupportId();
}

void TutorialStartScene::endEvent() {
    irisToScene(router::tutorialFishingScene());
}

bool TutorialFinishStoryScene::init() {
    if (!TalkBaseScene::init(kStory, kPositionFile, kFirstWinTalk))
        return false;
    SoundManager::playOpeningBGM();
    getTitleSprite()->setTitle(text("tutorial_finish_scene_title", "はじめての しょうり"));
    return true;
}

void TutorialFinishStoryScene::endEvent() {
    // Recorded before the home loading scene is made, so that whatever reads the status from there
    // on finds ClosingStory.
    TutorialStatus::setStatus(TutorialStep::ClosingStory);
    fadeToScene(router::homeLoadingScene(), 0.6f);
}

bool TutorialLevelMaxScene::init() {
    if (!TalkBaseScene::init("tutorial_level_max_story.json", kPositionFile, 1))
        return false;
    SoundManager::playEventBGM();
    getTitleSprite()->setTitle(text("tutorial_level_max_scene_title", "さいごの ちょうせん"));
    return true;
}

void TutorialLevelMaxScene::endEvent() {
    // The flag is set at the end of the talk and not in init(), so leaving halfway does not mark
    // the story as done here.
    TutorialStatus::setUnlockTutorialDone(unlockflag::kLevelMaxStory, false);
    fadeToScene(router::competitionLoadingScene(false), 0.6f);
}

bool TutorialSpecialShopDescStory::init() {
    if (!TalkBaseScene::init(kStory, kPositionFile, kSpecialShopTalk))
        return false;
    // Called only once the base init has succeeded, so a story that fails to load does not begin
    // anything in the career.
    career::beginSpecialShopStory();
    SoundManager::playEventBGM();
    getTitleSprite()->setTitle(text("tutorial_special_shop_scene_title", "ちょうちょうの おくりもの"));
    return true;
}

void TutorialSpecialShopDescStory::effectTriggerAfterText() {
    // Zero stands for a line without an effect, which finishes at once. Any other value brings up
    // the decoration popup, as this story tells no further triggers apart.
    if (getTalkManager().getCurrentTalkData()->effectTriggerAfter == 0) {
        finishEffectAfterText();
        return;
    }
    addToPopupLayer(
        CommonBonusPopup::createForDeco(text("tutorial_special_shop_scene_title", "ちょうちょうの おくりもの"),
                                        TutorialStatus::kTutorialDecorationId))
        ->show([this](CommonBonusPopup* bonus) {
            // The talk has stood still since the popup was shown. The popup is closed first, and
            // then the talk is told to go on.
            bonus->close();
            finishEffectAfterText();
        });
}

void TutorialSpecialShopDescStory::endEvent() {
    // The stored state is dropped before the league's loading scene is made, so that scene starts
    // with it already gone.
    GameStateManager::clearState();
    fadeToScene(router::competitionLoadingScene(true), 0.6f);
}

} // namespace bramfin
