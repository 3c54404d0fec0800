/*
 * Plays what happens over the pond: sparkles that carry recovered points to their goal, and the
 * veiled presentations of the fever and the last level. A sparkle's flight is one sequence of
 * actions, and the game is told of the gain when it lands. For a veiled presentation the pond's
 * front layer is taken out of the pond and laid above the veil, while a listener keeps it aligned
 * with the pond. The fever and the last level share that lifted layer, so the end of the fever
 * gives it back only when the last level does not need it.
 */
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItem.h"
#include "game/characters/Props.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/home/pond/PondLife.h"
#include "game/home/scene/HomeScene.h"
#include "game/ui/Router.h"
#include "game/ui/effects/BramfinLevelupEffect.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

using namespace rill;

namespace {

// The veil and the lifted layer are both children of the scene, so the lifted layer needs the
// higher value to stay clear of the veil.
constexpr int kVeilZ = 1;
constexpr int kLiftedZ = 2;
constexpr int kGlitterZ = 100;

Sparkle* addSparkle(Node* parent, Vec2 position, float scale, int z = 0) {
    Sparkle* sparkle = place(parent, Sparkle::create(), position, z);
    sparkle->setScale(scale);
    return sparkle;
}

// Moves and grows to full size together within one second.
FiniteTimeAction* flightTo(Vec2 target) {
    return together(EaseQuarticActionOut::create(MoveTo::create(1, target)),
                    EaseQuarticActionOut::create(ScaleTo::create(1, 1)));
}

void burstOn(Node* target) {
    BramfinLevelupEffect::create(target, false)->startEffect();
}

void bounce(Node* button) {
    // The second step goes to a fixed scale of 1 instead of reversing the first, so the button
    // ends at its normal size whatever scale it started from.
    run(button, EaseBackOut::create(ScaleBy::create(0.2f, 1.2f)), ScaleTo::create(0.1f, 1));
}

ActionInterval* glideTo(Vec2 position) {
    return EaseQuarticActionInOut::create(MoveTo::create(0.5f, position));
}

void leaveForLeague() {
    // A true answer is read as the story still being due, so it leads to the tutorial scene and a
    // false one straight to the league.
    const bool isFirstTime = TutorialStatus::isUnlockTutorialDone(unlockflag::kLevelMaxStory, true);
    fadeToScene(isFirstTime ? router::tutorialLevelMaxScene() : router::competitionLoadingScene(false), 0.6f);
}

} // namespace

// What the creatures' skills give back

void HomeScene::recoverTrainingPoint(std::int32_t count, Vec2 from) {
    // Reads trainingButton_ on landing, so a footer rebuilt during the flight gets the burst on
    // its new button. The event makes the scene's listener update the badge.
    const auto arrive = [this] {
        burstOn(trainingButton_);
        bounce(trainingButton_);
        post(notif::kStaminaIncrease);
    };
    for (int i = 0; i < count; ++i) {
        Sparkle* sparkle = addSparkle(this, from, 0.2f);
        sparkle->setOpacity(0);
        // Sparkles leave a tenth of a second apart and stay invisible until their turn. With a
        // count of 3 they start at 0, 0.1 and 0.2 seconds, and the last lands at 1.2.
        const auto wait = delay(0.1f * static_cast<float>(i));
        const auto flight = flightTo(trainingButton_->getPosition());
        // Only the last sparkle reports the arrival, so the button bounces once for the whole
        // group. A count of zero sends no sparkle and posts nothing.
        if (i == count - 1)
            run(sparkle, wait, FadeIn::create(0), flight, call(arrive), RemoveSelf::create());
        else
            run(sparkle, wait, FadeIn::create(0), flight, RemoveSelf::create());
    }
}

void HomeScene::recoverCompetitionPoint(Vec2 from) {
    // The league button is anchored at its bottom centre, so this point lies a quarter of its
    // width to the left and half its height up.
    const Vec2 target = leagueButton_->getPosition() + leagueButton_->getContentSize().at({-0.25f, 0.5f});
    run(addSparkle(this, from, 0.2f), flightTo(target), call([this] {
            burstOn(leagueButton_);
            post(notif::kCompetitionPointIncrease);
            bounce(leagueButton_);
        }),
        RemoveSelf::create());
}

void HomeScene::recoverZelkieSkill(Vec2 from, Vec2 to, std::int32_t targetId) {
    Node* pond = scrollLayer_->getContainer();
    // Looks the creature up by its id on landing instead of holding a pointer, as it may have left
    // the pond by then. If it is not found, there is no burst.
    const auto arrive = [targetId] {
        if (auto* creature = dynamic_cast<Node*>(SupportZelkieManager::getInstance()->findHomeObject(targetId)))
            burstOn(creature);
    };
    // The sparkle belongs to the pond, so both world points are converted to the pond's space,
    // before the pond starts to move. It rises for 0.5 seconds, waits 0.5 and glides for 0.5,
    // which matches the pond's own delay of 1 second and glide of 0.5.
    run(addSparkle(pond, pond->convertToNodeSpace(from), 0.5f, kGlitterZ),
        together(ScaleTo::create(0.5f, 1), EaseQuarticActionOut::create(MoveBy::create(0.5f, Vec2(0, 120)))),
        delay(0.5f), glideTo(pond->convertToNodeSpace(to)), call(arrive),
        together(FadeOut::create(1), MoveBy::create(1, Vec2(0, -10))), RemoveSelf::create());

    scrollLayer_->disableTouch();
    // Kept for the way back. With the pond at (-200, -100), the centre at (320, 480) and the
    // creature at (500, 600), the pond glides to (-380, -220) unless the clamp stops it earlier.
    const Vec2 start = pond->getPosition();
    // The end point is where the creature stands on the screen, so the pond moves by its distance from the centre:
    // the difference alone would centre it only while the pond stood at its origin.
    run(pond, delay(1), glideTo(scrollLayer_->clampOffset(start + visible_.visibleCenter - to)),
        call([] { SupportZelkieManager::getInstance()->refreshSkillIcons(); }), delay(1), glideTo(start), call([this] {
            // A growth or the last level holds the pond still until its own presentation ends.
            if (!bramfinEffectRunning_)
                scrollLayer_->enableTouch();
        }));
}

void HomeScene::scrollToShowSkeel(float diffY) {
    scrollLayer_->disableTouch();
    // A diffY of 50 lowers the offset by 150; clampOffset then keeps the result within the pond's
    // limits.
    const Vec2 target = scrollLayer_->clampOffset(scrollLayer_->getContentOffset() - Vec2(0, diffY + 100));
    scrollLayer_->getContainer()->runAction(MoveTo::create(0.5f, target));
}

// The veil

Node* HomeScene::addVeil() {
    return place(this, LayerColor::create({255, 255, 255, 100}), {}, kVeilZ);
}

void HomeScene::liftFrontLayer() {
    // The fever and the last level may overlap, and the second to ask finds the layer already
    // lifted.
    if (liftedFrontLayer_)
        return;
    Layer* front = liftedFrontLayer_ = scrollLayer_->getFrontLayer();
    front->removeFromParentAndCleanup(false);
    front->setIgnoreAnchorPointForPosition(false);
    place(this, front, {}, anchor::kBottomLeft, kLiftedZ);

    const auto followPond = [this, front] {
        front->setScale(scrollLayer_->getZoomScale());
        front->setPosition(scrollLayer_->convertToWorldSpace(scrollLayer_->getContentOffset()));
    };
    // Aligns the layer at once, as the listener below first acts after the next update.
    followPond();
    // A timer might run before the pond has moved, and trail it by a frame.
    pondFollower_ = ScopedListener(Director::kEventAfterUpdate, [followPond](EventCustom*) { followPond(); });
}

Node* HomeScene::addConfetti(int z) {
    ConfettiLayer* confetti = place(getPopupLayer(), ConfettiLayer::create(), visible_.visibleCenter, z);
    confetti->addPapers(30);
    return confetti;
}

void HomeScene::showOOOOPopup() {
    // Once only: the entry and the level-up's event may both ask for it.
    if (BramfinHomeObject::isEvolving() || std::exchange(levelMaxShown_, true))
        return;
    bramfinEffectRunning_ = true;
    // Tested in this order, the evolution check refuses a call without marking the presentation as
    // shown, so a later call can still start it.
    addVeil();
    setTouchEnabled(false);
    liftFrontLayer();
    schedule([this](float) { addShine(this); }, 0.2f, "addShine");
    scheduleOnce([this](float) { addConfetti(10); }, 2, "confetti");
    scrollLayer_->startLevelMaxAnimation([] {
        CommonImagePopup::create(
            text("home_scene_max_level_ma_popup_title", "レベルMAX"),
            text("home_scene_max_level_ma_popup_body", "レベルが最大になったので、\nリーグへ移動します！"),
            "images/common_alert_icon_hint.png")
            ->open(leaveForLeague);
    });
}

void HomeScene::startFever() {
    // A second start during a fever reuses the veil.
    if (!feverVeil_)
        feverVeil_ = addVeil();
    feverRunning_ = true;
    refreshFooter();
    liftFrontLayer();
}

void HomeScene::finishFever() {
    if (!feverVeil_)
        return;
    // The member is cleared before the fade, so a fever that starts within those 0.3 seconds gets
    // a veil of its own and not the one about to be removed.
    run(std::exchange(feverVeil_, nullptr), FadeOut::create(0.3f), RemoveSelf::create());
    feverRunning_ = false;
    refreshFooter();
    if (levelMaxShown_) // That keeps the fish above a veil of its own.
        return;
    // The follower has to stop before the layer goes back, or it would go on giving scene
    // positions to a child of the pond.
    pondFollower_.reset();
    Layer* front = std::exchange(liftedFrontLayer_, nullptr);
    front->removeFromParentAndCleanup(false);
    scrollLayer_->setFrontLayer(front);
}

} // namespace bramfin
