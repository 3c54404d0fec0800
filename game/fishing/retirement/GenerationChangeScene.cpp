/*
 * Plays the talk in which the previous fish swims off, then tells the player about it and brings
 * the new fish home. The talk script drives the scene: a trigger before one of its texts starts
 * swimAway, and the end of that swim sets didEnd_. When the talk is over, checkDidEnd holds back
 * showPopup until the swim is done. Either popup gets bringNewFishHome as its callback.
 */
#include "game/fishing/retirement/GenerationChangeScene.h"

#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/player/TutorialStatus.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/FishingLoadingScene.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {
namespace {

constexpr int kBackgroundId = 3001;
constexpr int kSwimAwayTrigger = 1;

// Needs nothing from the scene, so both popups can take it as a plain function. The pattern id is
// read when it runs, and by then B describes the new fish.
void bringNewFishHome() {
    fadeToScene(
        FishingLoadingScene::createScene(B::getInstance()->getPatternId(), FishingLoadingScene::CreateType::AllSizes),
        kFishingFadeSeconds);
}

} // namespace

rill::Scene* GenerationChangeScene::createScene() {
    GenerationChangeScene* screen = create();
    // The layer comes first, so a story that fails to load gives null and no empty scene is built.
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool GenerationChangeScene::init() {
    if (!TalkBaseScene::init("generation_change_story.json", kPositionFile, 1))
        return false;
    SoundManager::playEventBGM();
    setBackground(kBackgroundId);
    getTitleSprite()->setTitle(text("generation_change_scene_title", "世代交代"));
    return true;
}

void GenerationChangeScene::effectTriggerBeforeText() {
    // Read before finishEffectBeforeText, so that the value belongs to this text whatever that
    // call does to the talk. The swim does not hold the text back; the two run side by side.
    const int trigger = getTalkManager().getCurrentTalkData()->effectTriggerBefore;
    finishEffectBeforeText();
    if (Node* fish = getCharacter("chara_1"); fish && trigger == kSwimAwayTrigger)
        swimAway(fish);
}

void GenerationChangeScene::effectTriggerAfterText() {
    finishEffectAfterText();
}

// The fish ends 400 beyond the right edge, wherever it started: with an origin of 0, a width of
// 852 and the fish at 426, the distance is 826 and the goal 1252. It sinks by 30 during the first
// second and cries at the end of it. didEnd_ follows after the longest part, four seconds;
// swimStarted_ is set at once so that checkDidEnd knows there is something to wait for.
void GenerationChangeScene::swimAway(Node* fish) {
    swimStarted_ = true;
    const float distance = visibleOrigin_.x + visibleSize_.width + 400 - fish->getPositionX();
    run(fish,
        together(rill::MoveBy::create(4, Vec2{distance, 0}), rill::MoveBy::create(1, Vec2{0, -30}),
                 rill::Sequence::create(delay(1), call([] { SoundManager::playBramfinCrySE(); }))),
        call([this] { didEnd_ = true; }));
}

void GenerationChangeScene::endEvent() {
    checkDidEnd();
}

void GenerationChangeScene::checkDidEnd() {
    // A script in which the fish never sets off has no swim to wait for.
    if (didEnd_ || !swimStarted_)
        return showPopup();
    // The player can finish the talk before the four seconds are over, so the question is put
    // again every 0.1 seconds.
    run(this, delay(0.1f), call([this] { checkDidEnd(); }));
}

void GenerationChangeScene::showPopup() {
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kGenerationHelp, true)) {
        // The flag is cleared as it is used, so the explanation takes the farewell's place for
        // this change of generation and has to be asked for anew.
        TutorialStatus::setUnlockTutorialDone(unlockflag::kGenerationHelp, false);
        TutorialPopup::create(TutorialPopupType::NewGeneration)->open(bringNewFishHome);
        return;
    }
    // B already holds the new fish, so the name of the one that left comes from getNamePrev.
    const std::string farewell =
        replaceTollopNameTag(text("generation_change_popup_body",
                                  "引退したトロップの\n「[[tollop_name]]」は\nいけすの奥の方へ泳いでいったよ"),
                             B::getInstance()->getNamePrev());
    CommonImagePopup::create(text("generation_change_popup_title", "世代交代"), farewell,
                             "images/common_alert_icon_hint.png")
        ->open(bringNewFishHome);
}

} // namespace bramfin
