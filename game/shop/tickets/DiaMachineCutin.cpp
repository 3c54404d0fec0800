/*
 * Plays the dig as a chain of timed steps, each of which schedules the next. The dig grows
 * stronger twice, the machine turns white and settles, the breeder celebrates, and about 11.5
 * seconds after the start the reward popup opens. From there the player sets the pace: dismissing
 * the popup blackens the picture, calls the stored callback and removes the layer. Shakes act on
 * the background alone, and sparks run under keys by which a later step stops them.
 */
#include "game/shop/tickets/DiaMachineCutin.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/RandManager.h"
#include "game/characters/ActorBase.h"
#include "game/data/player/E.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Whiteout.h"
#include "game/ui/popups/CommonBonusPopup.h"

namespace bramfin {
namespace {

using rill::MoveBy;

constexpr Vec2 kBackgroundPosition{426, 579};
constexpr std::string_view kSparksOfDig2 = "kDiaAction1";
constexpr std::string_view kSparksOfDig3 = "kDiaAction2";
constexpr float kFrame = 1 / 60.f;
constexpr float kSlowBeat = 1 / 12.f;

/// The ground, and the sparks, follow the diggers by this long.
constexpr float kQuakeLag = 0.2f;

/// Out to the right and back.
rill::Sequence* jolt(float reach, float pause, float lastPause) {
    // So short a move looks like a jump. Both moves are relative and cancel out, so a completed
    // jolt ends where it began.
    constexpr float kInstant = 0.001f;
    return rill::Sequence::create(MoveBy::create(kInstant, {reach, 0}), delay(pause),
                                  MoveBy::create(kInstant, {-reach, 0}), delay(lastPause));
}

} // namespace

// The centre is computed from the two members before it, so they must stay declared ahead of it in
// the class.
DiaMachineCutin::DiaMachineCutin()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPosition_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

DiaMachineCutin::~DiaMachineCutin() = default;

bool DiaMachineCutin::init() {
    if (!Layer::init())
        return false;
    background_ = place(this, sprite("images/diamondmachine_bg.png"), kBackgroundPosition);
    breeder_ = place(this, ActorBase::create("animations/actors/hero_diamachine.flb"), {316, 412}, Vec2(0.5f, 0));
    machine_ = place(this, ActorBase::create("animations/actors/diamachine.flb"), {458, 461});
    place(this, sprite("images/diamondmachine_black_upper.png"), {426, 1076});
    place(this, sprite("images/diamondmachine_black_lower.png"), {426, 70});
    // What comes later, the sparks, the smoke, the confetti and the reward, is put over the bars and the cover.
    cover_ = place(this, rill::LayerColor::create(Color4B(0, 0, 0, 255)), {});
    return true;
}

void DiaMachineCutin::startAnimation(Callback onEnd) {
    onEnd_ = std::move(onEnd);
    playBoth("dig1");
    // The cover clears in 1 second and the first dig stays in view for 2 more, so dig2() begins at
    // 3 seconds.
    run(cover_, rill::FadeOut::create(1), delay(2), call([this] { dig2(); }));
}

void DiaMachineCutin::dig2() {
    playBoth("dig2");
    scheduleOnce([this](float) { quake(2, kSlowBeat); }, kQuakeLag, "earthquake1");
    sparkEvery(0.3f, kSparksOfDig2);
    scheduleOnce([this](float) { dig3(); }, 2, "dig3");
}

void DiaMachineCutin::dig3() {
    playBoth("dig3");
    scheduleOnce([this](float) { quake(4, kFrame); }, kQuakeLag, "earthquake2");
    // The two spark timers have separate keys, so the slow one has to be stopped here or it would
    // run on beside the faster one.
    unschedule(kSparksOfDig2);
    sparkEvery(kSlowBeat, kSparksOfDig3);
    scheduleOnce([this](float) { whiteout(); }, 2, "whiteout");
}

void DiaMachineCutin::whiteout() {
    machine_->setGLProgramState(makeWhiteout(1, false));
    scheduleOnce([this](float) { endDigging(); }, 1, "end");
}

void DiaMachineCutin::endDigging() {
    machine_->setGLProgramState(makeWhitein(2, false));
    unschedule(kSparksOfDig3);
    // This must come before the run below, because it stops every action on the background and
    // would end the settling jolts too.
    stopQuake();
    // The shaking dies away in about 0.94 seconds: 12 jolts of 0.035, 6 smaller ones of the same
    // length, and 3 of 0.102 with a longer rest. That fits into the second before happy().
    run(background_, rill::Repeat::create(jolt(10, kFrame, kFrame), 12),
        rill::Repeat::create(jolt(2, kFrame, kFrame), 6), rill::Repeat::create(jolt(2, kFrame, kSlowBeat), 3));
    place(this, ActorBase::create("animations/actors/effect_smoke_l.flb"), {474, 503})->playAnimation("start", false);
    scheduleOnce([this](float) { happy(); }, 1, "happy");
}

void DiaMachineCutin::happy() {
    playBoth("wait");
    scheduleOnce(
        [this](float) {
            SoundManager::playTrainingSuccessSE();
            // Only the breeder changes; the machine goes on with the "wait" animation from
            // playBoth().
            breeder_->playAnimation("happy", true);
            place(this, ConfettiLayer::create(), centerPosition_ + Vec2(0, 300))->addPapers(30);
            scheduleOnce([this](float) { showDiaPopup(); }, 1.5f, "showDia");
        },
        1, "happystart");
}

void DiaMachineCutin::showDiaPopup() {
    auto* reward =
        CommonBonusPopup::createForDia(text("diamond_machine_popup_title", "ダイヤ堀り機"), E::kDiaMachineYield);
    addChild(reward);
    // The cover takes 1 second to turn black, and the delay on the layer matches it. The callback
    // comes before RemoveSelf, so the caller is told while the black cover still hides the screen.
    reward->show([this](CommonBonusPopup* popup) {
        popup->close();
        cover_->runAction(rill::FadeIn::create(1));
        run(this, delay(1), call(onEnd_), rill::RemoveSelf::create());
    });
}

void DiaMachineCutin::playBoth(std::string_view label) {
    breeder_->playAnimation(label, true);
    machine_->playAnimation(label, true);
}

void DiaMachineCutin::quake(float reach, float pause) {
    // The running shake repeats forever, so without this the new one would be added to it and the
    // two would move the background together.
    stopQuake();
    runForever(background_, jolt(reach, pause, pause));
}

void DiaMachineCutin::stopQuake() {
    background_->stopAllActions();
    // A shake stopped between its two moves would leave the picture off its place, with a strip of the screen
    // showing beside it, for the rest of the dig.
    background_->setPosition(kBackgroundPosition);
}

void DiaMachineCutin::sparkEvery(float seconds, std::string_view key) {
    // The first spark waits for the lag, then one follows at each interval until the key is
    // unscheduled.
    schedule([this](float) { showFlash(); }, seconds, rill::Scheduler::kRepeatForever, kQuakeLag, key);
}

void DiaMachineCutin::showFlash() {
    SoundManager::playDiaSE();
    RandManager* dice = RandManager::getInstance();
    const Rect machine = machine_->getBoundingBox();
    // Each spark starts at a random point along the machine's lower edge. It rises for 0.6
    // seconds, then sinks a little and fades for 0.2, and removes itself. At 12 sparks a second,
    // that leaves about 10 on screen at once.
    Sprite* spark = place(this, sprite("images/diamondmachine_flash.png"),
                          {dice->getRandomFloat(machine.getMinX(), machine.getMaxX()), machine.getMinY()});
    run(spark, rill::EaseQuinticActionOut::create(MoveBy::create(0.6f, {0, dice->getRandomFloat(250, 400)})),
        together(rill::EaseExponentialOut::create(MoveBy::create(0.2f, {0, -20})), rill::FadeOut::create(0.2f)),
        rill::RemoveSelf::create());
}

} // namespace bramfin
