/*
 * Runs the retirement talk and the effects tied to its lines. Unless the talk is resumed, the fish
 * is retired as soon as the base scene has loaded its story. A line may then ask for the gauge or
 * the pond spirit's gain, and every branch hands control back through finishEffectAfterText(). The
 * end of the talk settles the save, and the outcome picks the next scene.
 */
#include "game/events/RetirementTalkScene.h"

#include "game/data/career/GenerationRules.h"
#include "game/events/PondSpiritNotice.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/Router.h"
#include "game/ui/gauges/PlayerGageBase.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr int kGageTrigger = 1;
constexpr int kPondSpiritTrigger = 2;

} // namespace

bool RetirementTalkScene::init(RetirementType type, bool resumed) {
    // A league victory borrows the talk of LevelMax. Only the story index changes: retireFish()
    // below still receives LeagueVictory.
    const RetirementType talk = type == RetirementType::LeagueVictory ? RetirementType::LevelMax : type;
    if (!TalkBaseScene::init("retire_story.json", kPositionFile, static_cast<int>(talk)))
        return false;
    // This comes after the base init, so a story that fails to load retires nothing.
    if (!resumed)
        career::retireFish(type);
    getTitleSprite()->setTitle(text("retirement_talk_scene_title", "おつかれさま"));
    return true;
}

void RetirementTalkScene::onEnterTransitionDidFinish() {
    TalkBaseScene::onEnterTransitionDidFinish();
    SoundManager::playRetireStoryBGM();
}

void RetirementTalkScene::effectTriggerAfterText() {
    switch (getTalkManager().getCurrentTalkData()->effectTriggerAfter) {
    case kGageTrigger:
        showGage();
        break;
    case kPondSpiritTrigger:
        showPondSpiritGain([this] { finishEffectAfterText(); });
        break;
    default:
        finishEffectAfterText();
    }
}

// The gauge starts at y 1300, drops to 930, plays its animation, holds for 0.6 s and goes back up.
// The talk goes on only after that last move. The callback is set before the slide starts, so it
// is in place when startAnimation() runs.
void RetirementTalkScene::showGage() {
    constexpr Vec2 kShown{426, 930};
    constexpr Vec2 kHidden{426, 1300};
    PlayerGageBase* gage = place(this, PlayerGageBase::createHeaderGage(), kHidden);
    gage->setAnimationFinishedCallback([this, gage, kHidden] {
        run(gage, delay(0.6f), rill::EaseBackIn::create(rill::MoveTo::create(0.3f, kHidden)),
            call([this] { finishEffectAfterText(); }));
    });
    run(gage, rill::EaseBackOut::create(rill::MoveTo::create(0.5f, kShown)), call([gage] { gage->startAnimation(); }));
}

void RetirementTalkScene::endEvent() {
    // Where the save has failed, the start screen takes the player back to what it still holds.
    irisToScene(career::finishRetirementTalk() ? router::fishingScene(0, false) : router::startScene());
}

} // namespace bramfin
