/*
 * Runs one support creature at the pond: its recovery countdown, its skill icon, its taps and its
 * idling. While the skill recovers, a tick listener feeds updateLeftTime, which sets skillReady_
 * and drops the listener once the time is up. Idling is a chain of delayed steps under a single
 * action tag, where chooseNextAction draws a step and that step leads back to the next draw. A tap
 * stops the chain, sets busy_ and starts the skill or shows the time left; busy_ holds off further
 * taps until that has ended.
 */
#include "game/home/creatures/SupportZelkieHomeObject.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "engine/scene/ProgressTimer.h"
#include "game/base/Dice.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/home/menu/Fittings.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {
namespace {

using namespace rill;

// Idling is stopped by this tag alone, so the bobbing of a water dweller, under the other tag,
// goes on.
constexpr int kIdleTag = 10;
constexpr int kFloatTag = 11;
/// The stump has roots: it neither walks nor needs to be told to sleep.
constexpr int kDozewood = 3;
constexpr Color3B kCountdownOutline{140, 72, 14};

} // namespace

SupportZelkieHomeObject::~SupportZelkieHomeObject() {
    // The listener's callback holds a bare pointer to this object, so it may not stay with the
    // dispatcher any longer than the creature does.
    removeTickListener();
    SupportZelkieManager::getInstance()->removeHomeObject(this);
}

bool SupportZelkieHomeObject::init(int typeId) {
    if (!SupportZelkieObject::init(typeId))
        return false;

    setScale(SupportZelkieManager::getInstance()->getHomeScale(typeId));
    setAntiAlias(true);
    setAnchorPoint(anchor::kBottom);

    gaugeBackground_ = sprite("images/home_skill_gauge_bg.png");
    const float backgroundHeight = gaugeBackground_->getContentSize().height;
    // The bar's lower edge comes to 20 above the bottom of the stage: a background 16 high is
    // centred at 28 and spans 20 to 36. The countdown hangs right below it, so a label 24 high is
    // centred at 8.
    const Vec2 gaugeAt(getContentSize().width * 0.5f, backgroundHeight * 0.5f + 20);
    place(this, gaugeBackground_, gaugeAt);
    gauge_ = place(this, progressBar("images/home_skill_gauge.png", 0), gaugeAt);
    // No outlined copy behind it: the copy would go on showing the time it was made with.
    countdown_ = outlinedLabel(text("support_zelkie_object_left_time", "回復まであと"), 17, kCountdownOutline, 4);
    if (!LanguageUtils::isNonJapaneseLanguage())
        countdown_->setAdditionalKerning(-1.5f);
    place(this, countdown_,
          {gaugeAt.x, gaugeAt.y - 0.5f * backgroundHeight - 0.5f * countdown_->getContentSize().height});
    hideTimer();

    // Has to follow the making of the gauge and the label, as the tick listener it may add writes
    // to both.
    checkSkill();
    setFlipped(dice::coinToss());
    setSwallowTouches(true);

    if (getSupportZelkie()->isWaterDweller()) {
        // The time is drawn once for each creature, so that two of them seldom bob in step. Rise
        // and fall are equally long and equally high, which keeps the creature from creeping up or
        // down over time.
        const auto drift = [seconds = dice::between(1.8f, 2.2f)](float rise) {
            return EaseSineInOut::create(MoveBy::create(seconds, Vec2(0, rise)));
        };
        runForever(this, drift(15), drift(-15))->setTag(kFloatTag);
    }
    return true;
}

void SupportZelkieHomeObject::onExitTransitionDidStart() {
    SupportZelkieObject::onExitTransitionDidStart();
    // A skill that ended now would report on the next screen, and be answered when the creature is gone.
    pause();
}

// Recovery

void SupportZelkieHomeObject::checkSkill() {
    if (getSupportZelkie()->isSkillReady()) {
        skillReady_ = true;
        // Where another creature has done it, the icon waits for the sparkle that flies over.
        if (!getSupportZelkie()->getFlag())
            showSkillIcon();
        return;
    }
    // The figures come with the next tick. A tap before that still shows the right time, as
    // onTouchEnded updates it first.
    refreshTimer();
}

void SupportZelkieHomeObject::refreshTimer() {
    // Overwriting the pointer alone would leave the earlier listener with the dispatcher, and
    // updateLeftTime would then run twice a tick.
    removeTickListener();
    tickListener_ =
        getEventDispatcher()->addCustomEventListener(notif::kSecTick, [this](EventCustom*) { updateLeftTime(); });
}

void SupportZelkieHomeObject::removeTickListener() {
    // The member is emptied first, so a second call does nothing; the local reference keeps the
    // listener alive until the dispatcher has let it go.
    if (const RefPtr<EventListenerCustom> listener = std::exchange(tickListener_, nullptr))
        getEventDispatcher()->removeEventListener(listener.get());
}

void SupportZelkieHomeObject::updateLeftTime() {
    const SupportZelkie* record = getSupportZelkie();
    const std::int64_t seconds = record->getSkillRemainingSeconds();
    if (seconds < 1) {
        hideTimer();
        removeTickListener();
        skillReady_ = true;
        // With the flag set, only skillReady_ changes here, and the icon is left to
        // showPendingSkillIcon.
        if (!record->getFlag())
            showSkillIcon();
        return;
    }
    countdown_->setString(text("support_zelkie_object_left_time_2", "回復まであと ") + formatCountdown(seconds));
    // The ratio runs from 0 to 1 and the gauge from 0 to 100: a quarter recovered, 0.25, fills it
    // to 25.
    gauge_->setPercentage(record->getSkillRecoveryRatio() * 100);
}

void SupportZelkieHomeObject::hideTimer() {
    // Opacity is used and not visibility, so that the FadeIn in showLeftTime can bring the parts
    // back.
    for (Node* part : std::initializer_list<Node*>{gaugeBackground_, gauge_, countdown_})
        part->setOpacity(0);
}

void SupportZelkieHomeObject::showLeftTime() {
    if (!countdownShown_) {
        countdownShown_ = true;
        for (Node* part : std::initializer_list<Node*>{countdown_, gauge_, gaugeBackground_})
            part->runAction(FadeIn::create(0.3f));
    }
    // The wait starts anew with each call: calls at 0 s and at 1 s have the timer fade at 2.5 s,
    // not at 1.5 s.
    unschedule("fadeOutTimer");
    scheduleOnce(
        [this](float) {
            // One callback serves all three parts, because their fades last equally long.
            run(countdown_, FadeOut::create(0.2f), call([this] { countdownShown_ = false; }));
            gauge_->runAction(FadeOut::create(0.2f));
            gaugeBackground_->runAction(FadeOut::create(0.2f));
        },
        1.5f, "fadeOutTimer");
}

void SupportZelkieHomeObject::showPendingSkillIcon() {
    if (!getSupportZelkie()->getFlag())
        return;
    // The record may have become ready since the last tick. The mark is taken off either way, as one left on a
    // creature that is not ready yet would keep its icon hidden when it is.
    if (tickListener_)
        updateLeftTime();
    // Cleared only after updateLeftTime, which holds the icon back while the flag is set;
    // otherwise the icon would be made there and once more below.
    getSupportZelkie()->setFlag(false);
    if (skillReady_)
        showSkillIcon();
}

void SupportZelkieHomeObject::showSkillIcon() {
    // Replaces an icon that is still up, so there are never two. If the new one can't be made the
    // member ends up null, which the other methods test for.
    if (skillIcon_)
        skillIcon_->removeFromParent();
    skillIcon_ = ActorBase::create("animations/actors/icon_skill.flb");
    if (!skillIcon_)
        return;
    skillIcon_->playAnimation("wait", true);
    addChild(skillIcon_);
    placeSkillIcon();
}

void SupportZelkieHomeObject::placeSkillIcon() {
    const Vec2 position = SupportZelkieManager::getInstance()->getSkillIconPosition(getTypeId());
    // The manager gives the place for an unflipped creature. Flipped, it is mirrored across the
    // width: 60 on a stage 200 wide becomes 140.
    skillIcon_->setPosition(isFlipX() ? getContentSize().width - position.x : position.x, position.y);
}

void SupportZelkieHomeObject::popSkillIcon() {
    // The member is emptied at once, so an icon on its way out is no longer moved, touched or
    // popped again. It removes itself when its animation has ended.
    if (ActorBase* icon = std::exchange(skillIcon_, nullptr))
        icon->playAnimation("tap", [icon] { icon->runAction(RemoveSelf::create()); });
}

void SupportZelkieHomeObject::setFlipX(bool flip) {
    SupportZelkieObject::setFlipX(flip);
    if (skillIcon_)
        placeSkillIcon();
}

// Taps

bool SupportZelkieHomeObject::onTouchBegan(Touch* touch, Event* event) {
    // The empty air at the top of the stage is left to whoever stands behind.
    constexpr float kIconOverHead = 30;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Below this height the whole width takes touches; above it only the icon's box does. With the
    // icon at 180, a touch at 149 counts anywhere and one at 160 only on the icon.
    const float head = SupportZelkieManager::getInstance()->getSkillIconPosition(getTypeId()).y - kIconOverHead;
    const bool isOnIcon = skillIcon_ && skillIcon_->getBoundingBox().containsPoint(point);
    return (point.y < head || isOnIcon) && SupportZelkieObject::onTouchBegan(touch, event);
}

void SupportZelkieHomeObject::onTouchEnded(Touch* touch, Event* event) {
    if (isTouched() && tapEnabled_ && !busy_) {
        busy_ = true;
        stopIdle();
        // The clock may have passed the recovery since the last tick.
        if (tickListener_)
            updateLeftTime();
        if (skillReady_)
            startSkill();
        else {
            showTapAnimation();
            showLeftTime();
        }
    }
    SupportZelkieObject::onTouchEnded(touch, event);
}

void SupportZelkieHomeObject::showTapAnimation() {
    SoundManager::playSelectSE();
    // The next tap is taken only once the animation has ended.
    playAnimation("tap", [this] {
        busy_ = false;
        if (idleEnabled_ && getTypeId() != kDozewood)
            moveToAnotherPosition(true);
        else
            playAnimation("wait", true);
    });
}

// Idling

void SupportZelkieHomeObject::stopIdle() {
    playAnimation("wait", true);
    // There is never more than one step of idling under way.
    stopActionByTag(kIdleTag);
    // With no last action to avoid, the next draw may give any of them.
    idle_ = Idle::None;
}

void SupportZelkieHomeObject::idleAfter(float seconds, std::function<void()> step) {
    after(this, seconds, std::move(step))->setTag(kIdleTag);
}

void SupportZelkieHomeObject::startIdle() {
    if (!idleEnabled_)
        return;
    idleActions_ = getTypeId() == kDozewood ? std::vector{Idle::Waiting, Idle::Fidgeting}
                                            : std::vector{Idle::Waiting, Idle::Fidgeting, Idle::Moving, Idle::Sleeping};
    chooseNextAction();
}

SupportZelkieHomeObject::Idle SupportZelkieHomeObject::drawIdleAction() const {
    const auto weightOf = [this](Idle action) {
        if (action == Idle::Sleeping)
            return 40;
        if (action == Idle::Fidgeting && getTypeId() == kDozewood)
            return 1;
        return 20;
    };
    int total = 0;
    for (const Idle action : idleActions_)
        total += weightOf(action);

    // The lot is used up action by action. The usual weights are 20, 20, 20 and 40, in all 120, so
    // a lot of 50 goes to 30, 10 and -10 and picks Moving. For kDozewood they are 20 and 1, so
    // only a lot above 20 makes it fidget.
    int lot = dice::between(0, total);
    for (const Idle action : idleActions_) {
        lot -= weightOf(action);
        if (lot <= 0)
            return action;
    }
    return idleActions_.empty() ? Idle::Waiting : idleActions_.back();
}

void SupportZelkieHomeObject::chooseNextAction() {
    if (!idleEnabled_)
        return;
    Idle next = drawIdleAction();
    // No action follows itself, except for kDozewood, which would otherwise have to fidget after
    // every wait.
    while (next == idle_ && getTypeId() != kDozewood)
        next = drawIdleAction();

    if (next == Idle::Waiting)
        waitAnimation();
    else if (next == Idle::Fidgeting)
        wait2Animation();
    else if (next == Idle::Sleeping)
        startSleepAnimation();
    else
        moveToAnotherPosition(false);
}

void SupportZelkieHomeObject::waitAnimation() {
    idle_ = Idle::Waiting;
    playAnimation("wait", true);
    idleAfter(dice::between(4.f, 10.f), [this] { chooseNextAction(); });
}

void SupportZelkieHomeObject::wait2Animation() {
    idle_ = Idle::Fidgeting;
    playAnimation("wait2", [this] { waitAnimation(); });
}

void SupportZelkieHomeObject::startSleepAnimation() {
    if (!hasSection("sleep"))
        return wait2Animation();
    idle_ = Idle::Sleeping;
    // Both delays carry the idle tag, so a tap can end the drowsing of 1 to 5 s as well as the
    // sleep of 8 to 15 s.
    idleAfter(dice::between(1.f, 5.f), [this] {
        playAnimation("sleep", true);
        idleAfter(dice::between(8.f, 15.f), [this] { chooseNextAction(); });
    });
}

void SupportZelkieHomeObject::moveToAnotherPosition(bool immediate) {
    if (!hasSection("move"))
        return waitAnimation();
    idle_ = Idle::Moving;
    if (!immediate)
        playAnimation("wait", true);
    const float pause = immediate ? 0 : dice::between(3.f, 15.f);
    idleAfter(pause + (getSupportZelkie()->isWaterDweller() ? 0.15f : 0), [this] { travel(); });
}

void SupportZelkieHomeObject::travel() {
    const Vec2 destination = drawDestination();
    // Flipped when the way leads left: from x 300 to x 120, for instance.
    setFlipped(destination.x < getPositionX());
    playWithLeadIn("move-before", "move");

    ActionInterval* journey = nullptr;
    if (getSupportZelkie()->isWaterDweller())
        journey = EaseSineInOut::create(MoveTo::create(dice::between(5.f, 8.f), destination));
    else
        journey = MoveTo::create(dice::between(3.f, 6.f), destination);
    // The tag covers the whole sequence, so stopIdle halts the creature wherever it is on its way
    // and also cancels the next draw.
    run(this, journey, call([this] { playWithLeadIn("move-after", "wait"); }), delay(dice::between(1.f, 5.f)),
        call([this] { chooseNextAction(); }))
        ->setTag(kIdleTag);
}

Vec2 SupportZelkieHomeObject::drawDestination() const {
    if (getSupportZelkie()->isWaterDweller())
        return {dice::between(0.f, moveArea_.width), dice::between(0.f, moveArea_.height)};

    if (spots_.size() == 1)
        return spots_.front();
    // A walk ends a rounding away from its spot, which still counts as standing there.
    const auto isHere = [this](Vec2 spot) { return spot.distance(getPosition()) < 1; };
    // Drawn until another spot comes up; where every spot is this one, there is none to wait for.
    if (spots_.empty() || std::ranges::all_of(spots_, isHere))
        return getPosition();
    Vec2 spot;
    do
        spot = spots_[dice::index(spots_.size())];
    while (isHere(spot));
    return spot;
}

void SupportZelkieHomeObject::playWithLeadIn(std::string_view leadIn, std::string_view loop) {
    // The callback keeps the view of the loop's name until the lead-in has ended. Callers must
    // pass text that lives that long, as the literals in travel do.
    if (hasSection(leadIn))
        playAnimation(leadIn, [this, loop] { playAnimation(loop, true); });
    else
        playAnimation(loop, true);
}

} // namespace bramfin
