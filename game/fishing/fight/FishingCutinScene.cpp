/*
 * Stages the fight between the bite and the result as a timed sequence. After a wait come the hit,
 * up to three rounds of two seconds, the landing and a white flash, and then the result cut-in.
 * The rarity settles how many rounds are fought and which cut-in is made. Hero and rod play the
 * same animation labels side by side, but only one of them carries the sequence on, so that no
 * step starts twice.
 */
#include "game/fishing/fight/FishingCutinScene.h"

#include "engine/actions/Animate.h"
#include "game/characters/HeroFishing.h"
#include "game/characters/Props.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/fight/FishingResultCutinForUrawaza.h"
#include "game/fishing/result/FishingResultScene.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

// The settings of one round: the animation label for hero and rod, the seconds between splashes,
// and the HeroFishing method that shows the effort.
struct Round {
    std::string_view label;
    float splashInterval;
    void (HeroFishing::*showEffort)();
    /// That of the wait that ends the round.
    std::string_view nextKey;
};

// The splashes come faster from round to round, from every 0.15 s down to every 0.05 s.
constexpr Round kRounds[] = {
    {"battle", 0.15f, &HeroFishing::showHurryPopup, "startSecondFight"},
    {"battle2", 0.1f, &HeroFishing::pulseHurryPopup, "startThirdFight"},
    {"battle3", 0.05f, &HeroFishing::pulseHurryPopupMore, "startCatchAction"},
};
constexpr float kRoundSeconds = 2;
constexpr std::string_view kSplashKey = "kWaterSESchedule";

/// On this try, once in a save, something other than a fish bites.
constexpr int kWrongCatchTry = 5;

} // namespace

rill::Scene* FishingCutinScene::createScene(int patternId) {
    FishingCutinScene* screen = create(patternId);
    // A failed init is passed on as null, so the caller does not get an empty scene.
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool FishingCutinScene::init(int patternId) {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    SoundManager::playFishingBGM();
    patternId_ = patternId;
    rarity_ = B::getPatternGroupRarity(patternId);
    if (FishingManager::create()->getReFishingCount() == kWrongCatchTry &&
        RandomEventManager::getInstance()->isEvent2003Unseen()) {
        // This replaces the rarity of the pattern itself, so the number of rounds follows kRare as
        // well. The flag matters only in showResult().
        rarity_ = FishingResultCutin::kRare;
        isWrongCatch_ = true;
    }

    // What is added later is drawn over what came before, so the scenery goes first and the
    // letterbox last.
    addScenery();
    hero_ = place(this, HeroFishing::create(), {276, 546});
    hero_->setScale(0.9f);
    rod_ = place(this, Rod::create(), {546, 539});
    addLetterbox(this);
    return true;
}

void FishingCutinScene::addScenery() {
    Sprite* sky = place(this, sprite("images/fishing_event_sky.png"), {426, 816});
    // The clouds are children of the sky, which keeps them behind the background that is added
    // next.
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite("images/fishing_event_bg.png"), {426, 730});

    auto* ripples = rill::Animation::create();
    for (const char* file : {"images/fishing_event_water_1.png", "images/fishing_event_water_2.png"}) {
        // These sprites are not added to the scene. They only lend their texture and rectangle to
        // the animation, whose two frames of 0.75 s make a cycle of 1.5 s.
        const Sprite* frame = sprite(file);
        ripples->addSpriteFrameWithTexture(frame->getTexture(), frame->getTextureRect());
    }
    ripples->setDelayPerUnit(0.75f);
    Sprite* water = place(this, sprite("images/fishing_event_water_1.png"), {426, 336});
    water->runAction(rill::RepeatForever::create(rill::Animate::create(ripples)));
    place(this, sprite("images/fishing_event_bridge.png"), {221, 388});
}

void FishingCutinScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    startAnimation();
}

void FishingCutinScene::startAnimation() {
    scheduleOnce([this](float) { startHitAction(); }, 4, "startHitAction");
}

void FishingCutinScene::startHitAction() {
    // The hero's callback leads on to the first round 1.3 s later. The rod's callback below only
    // changes the rod's own animation.
    hero_->playAnimation("hit", [this] {
        hero_->playAnimation("pull", true);
        hero_->showHitPopup();
        scheduleOnce([this](float) { startFirstFight(); }, 1.3f, "startFirstFight");
    });
    rod_->playAnimation("hit", [this] { rod_->playAnimation("pull", true); });
}

void FishingCutinScene::startFight(int round) {
    const Round& fight = kRounds[round];
    // The rounds share one key for the splash sound, so the old interval is removed before the new
    // one is set.
    unschedule(kSplashKey);
    schedule([](float) { SoundManager::playWaterSE(); }, fight.splashInterval, kSplashKey);
    hero_->playAnimation(fight.label, true);
    rod_->playAnimation(fight.label, true);
    // The hit popup was shown in startHitAction(), so only the first round has one to hide.
    if (round == 0)
        hero_->hideHitPopup();
    (hero_->*fight.showEffort)();

    // Counts the rounds fought so far and ends when they match the rarity. With a rarity of 2,
    // round 0 leads to round 1, and after that the catch begins. The second test ends the fight
    // after the third round for any other rarity, and so keeps the index inside kRounds.
    const auto next = [this, fought = round + 1](float) {
        if (fought == rarity_ || fought == std::ssize(kRounds))
            startCatchAction();
        else
            startFight(fought);
    };
    scheduleOnce(next, kRoundSeconds, fight.nextKey);
}

void FishingCutinScene::startCatchAction() {
    // Without this the last round's splashes would go on through the landing.
    unschedule(kSplashKey);
    SoundManager::playFeverSE();
    hero_->hideHurryPopup();
    hero_->playAnimation("land", false);
    // The rod's landing carries the sequence on: the flash takes 0.5 s to fill in and holds for
    // 0.8 s before the result covers it.
    rod_->playAnimation("land", [this] {
        Sprite* flash = place(this, sprite("images/fishing_event_white.png"), {VisibleArea{}.visibleCenter.x, 580});
        flash->setOpacity(0);
        run(flash, rill::EaseQuarticActionOut::create(rill::FadeIn::create(0.5f)), delay(0.8f),
            call([this] { showResult(); }));
    });
}

void FishingCutinScene::showResult() {
    // The wrong catch is given an empty callback, so this scene starts no transition after it. A
    // real fish fades to the result scene when its cut-in reports back.
    if (isWrongCatch_)
        place(this, FishingResultCutinForUrawaza::create(), {})->showAnimation({});
    else
        place(this, FishingResultCutin::create(rarity_), {})->showAnimation([] {
            fadeToScene(FishingResultScene::createScene(), 0.2f);
        });
}

} // namespace bramfin
