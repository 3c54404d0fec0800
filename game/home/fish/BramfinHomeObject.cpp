/*
 * Drives the fish below the surface: its rounds, its meals, its growth, its answers to taps and
 * its shadow. Notifications and per-frame ticks start each behaviour, and the flags such as
 * isEating_, isHopping_ and isHeld_ decide which of them may run. Food goes from a notification
 * into eatList_, from there through checkEatList and eat to chew, which frees the fish for the
 * next piece. Sizes are worked out from baseScale_, to which the animations return. What happens
 * at the surface shares the same flags and is in BramfinHomeObjectSurface.cpp.
 */
#include "game/home/fish/BramfinHomeObject.h"

#include "engine/scene/DrawNode.h"
#include "game/base/NumberUtil.h"
#include "game/base/RandManager.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/home/header/HomeStatusHeader.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/effects/BramfinLevelupEffect.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

using namespace rill;

namespace {

/// How far the fish wanders to either side of the pond's middle. The middle is where the view opens: a fish that kept
/// to the pond's left end would be out of sight for most of its time.
constexpr float kWanderReach = 300;
/// The height at which the shadow is darkest. A double tap leads no lower.
constexpr float kCruisingY = 410;
/// The height of the pond's floor, where the shadow lies.
constexpr float kFloorY = 250;

constexpr int kEvolutionLevel = 20;
constexpr int kTapsToBreakStillrock = 129;

/// Every size of fish is drawn on the same canvas. This is its width, against that of a full-grown one.
float shareOfCanvas(GrowthType size) {
    return size == GrowthType::Micro ? 0.7f : size == GrowthType::Mini ? 0.85f : 1;
}

const char* gainFont(std::uint64_t gain) {
    static constexpr std::array kFonts{"fonts/home_cp_s/home_cp_s.fnt", "fonts/home_cp_m/home_cp_m.fnt",
                                       "fonts/home_cp_l/home_cp_l.fnt"};
    // The class of the gain is the index, so it must be 0, 1 or 2; at() throws for anything else.
    return kFonts.at(static_cast<std::size_t>(FoodManager::getInstance()->classifyPower(gain)));
}

} // namespace

bool BramfinHomeObject::init() {
    if (!reloadCurrent())
        return false;
    removeShadow();
    baseScale_ = B::getInstance()->getDisplayScale();
    setScale(baseScale_);
    playAnimation("wait", true);

    listenForEvents();
    startBobbing();
    startCheckingEatList();
    schedule([this](float) { updateWaterSurface(); }, "updateWaterSurface");
    schedule([this](float) { clampToSurfaceTick(); }, "clampToSurfaceTick");
    const Color4B pond = HomeManager::getInstance()->getBramfinColor();
    // Must be set before setOverlay, which passes it to the shader.
    tint_ = {pond.r, pond.g, pond.b};
    setOverlay(1, 0, 0);
    birdEventEnabled_ = RandomEventManager::isHomeBirdEventEnabled();
    stillrockEventEnabled_ = RandomEventManager::isHomeObjectFlagEnabled();
    return true;
}

void BramfinHomeObject::listenForEvents() {
    listen(this, notif::kHomeTouchFood,
           [this](EventCustom* event) { eatList_.push_back(static_cast<FoodSprite*>(event->getUserData())); });
    listen(this, notif::kHomeMoveToBottom, [this] { viewHasMoveToBottom(); });
    listen(this, notif::kHomeMoveToUpper, [this] { viewHasMoveToUpper(); });
    listen(this, notif::kBramfinLevelUp, [this] { onLevelUp(); });
    listen(this, notif::kBramfinGrowthLevelUp, [this] {
        // Besides stopping the tick, the flag holds back checkEatList should something else start
        // the tick again. The end of the change undoes both and sends the fish on its rounds.
        isGrowthPending_ = true;
        stopCheckingEatList();
    });
    listen(this, notif::kBramfinChangeDidFinish, [this] {
        isGrowthPending_ = false;
        startAutoMoveAction();
        startCheckingEatList();
    });
    listen(this, notif::kHomeDoubleTap, [this](EventCustom* event) { moveToDoubleTap(pointOf(event)); });
    // A fever that begins again before the last one has died down keeps its pace.
    listen(this, notif::kStartTidewispFever, [this] {
        unschedule("finishFever");
        feverMode_ = true;
    });
    // The quicker pace of eat and chew outlasts the fever by 4 seconds.
    listen(this, notif::kFinishTidewispFever,
           [this] { scheduleOnce([this](float) { feverMode_ = false; }, 4, "finishFever"); });
}

// Swimming

void BramfinHomeObject::start(Motion motion, Action* action) {
    // At most one action of each motion runs, so two wanderings cannot pull the fish to different
    // targets.
    stopActionByTag(motion);
    action->setTag(motion);
    runAction(action);
}

void BramfinHomeObject::stopAutoMoveAction() {
    stopActionByTag(Wandering);
}

void BramfinHomeObject::stopSwimming() {
    // A hop has a tag of its own and is left to finish.
    stopActionByTag(Wandering);
    stopActionByTag(Moving);
}

void BramfinHomeObject::startAutoMoveAction() {
    RandManager* dice = RandManager::getInstance();
    const float middle = HomeManager::getInstance()->getPondSize().width / 2;
    // In a pond 1280 wide the middle is 640, so x falls between 340 and 940. The height ends at
    // 800, where the surface zone begins, in which updateWaterSurface would send the fish up or
    // down.
    Vec2 target{middle + dice->getRandomFloat(-kWanderReach, kWanderReach), dice->getRandomFloat(400, 800)};
    if (isAtSurface_)
        target.x = std::max(target.x, kSurfaceMinX);
    // With both waits a round takes 12 to 27 seconds. Its last step calls this method again, so
    // the fish wanders until the action tagged Wandering is stopped.
    const float travel = dice->getRandomFloat(10, 15);
    const float waitBefore = dice->getRandomFloat(1, 6);
    const float waitAfter = dice->getRandomFloat(1, 6);
    start(Wandering,
          Sequence::create(delay(waitBefore), call([this, target] { faceTowards(target.x); }),
                           MoveTo::create(travel, target), delay(waitAfter), call([this] { startAutoMoveAction(); })));
}

void BramfinHomeObject::move(Vec2 target, float duration, Callback onArrive) {
    // Wandering has to stop too, or two MoveTo actions would set the position in turn.
    stopSwimming();
    faceTowards(target.x);
    // The target is kept within the water: for a fish at the surface, {250, 1100} becomes {400,
    // 1036}.
    target.y = std::min(target.y, kRestingY);
    if (isAtSurface_)
        target.x = std::max(target.x, kSurfaceMinX);
    // A caller with its own onArrive must set the fish going again itself, as the default is then
    // not used.
    if (!onArrive)
        onArrive = [this] { startAutoMoveAction(); };
    start(Moving, Sequence::create(EaseQuadraticActionInOut::create(MoveTo::create(duration, target)),
                                   call(std::move(onArrive))));
}

void BramfinHomeObject::moveToDoubleTap(Vec2 point) {
    // While one of these states lasts, another action owns the position, and the tap is dropped
    // rather than kept for later. Otherwise a tap at height 300 leads to 410.
    if (!isHopping_ && !isEating_ && !isHeld_ && !isRising_ && !isDiving_)
        move({point.x, std::max(point.y, kCruisingY)}, 1);
}

void BramfinHomeObject::holdForPresentation() {
    // Taps now bounce the fish instead of making it hop. Actions that already run are not stopped
    // here.
    isAtSurface_ = false;
    isHeld_ = true;
}

// Eating

void BramfinHomeObject::startCheckingEatList() {
    schedule([this](float) { checkEatList(); }, "checkEatList");
}

void BramfinHomeObject::stopCheckingEatList() {
    unschedule("checkEatList");
}

void BramfinHomeObject::checkEatList() {
    // One piece at a time: eat sets isEating_, and chew clears it only after its last bite, so the
    // next piece waits until then.
    if (isEating_ || isGrowthPending_ || isHopping_ || eatList_.empty())
        return;
    eat(eatList_.front());
    eatList_.erase(eatList_.begin());
}

void BramfinHomeObject::eat(FoodSprite* piece) {
    // Set before the dash starts, so that double taps, hops and the rise to the surface stay out
    // of its way.
    isEating_ = true;
    isAtSurface_ = false;
    stopSwimming();
    faceTowards(piece->getPositionX());
    // In the pond's space, so scaled as the fish is drawn: on the shared canvas a smaller fish's mouth is nearer.
    const float toMouth =
        0.45f * getContentSize().width * baseScale_ * shareOfCanvas(getGrowthType()) * (isFlipX() ? -1.0f : 1.0f);
    // The fish stops short by the distance from its middle to its mouth. With a canvas 400 wide, a
    // scale of 1 and a Mini fish that is 0.45 * 400 * 0.85 = 153, to the left of the piece, or to
    // the right when flipped. The flip is therefore read after faceTowards.
    auto* dash = MoveTo::create(feverMode_ ? 0.14f : 0.2f, piece->getPosition() - Vec2(toMouth, 0));
    // The list holds bare pointers, so the RefPtr keeps the piece alive until the fish has reached
    // it and chewed.
    run(this, EaseQuadraticActionInOut::create(dash), call([this, held = RefPtr(piece)] { chew(held); }));
}

void BramfinHomeObject::chew(FoodSprite* piece) {
    // A bite lasts three beats: 0.3 seconds, or 0.225 in a fever. Two of them keep the fish busy
    // for 0.6 or 0.45 seconds.
    const auto bite = [this, beat = feverMode_ ? 0.075f : 0.1f] {
        return Sequence::create(call([] { SoundManager::playEatSE(); }), ScaleTo::create(beat, 1.1f * baseScale_),
                                ScaleTo::create(beat, baseScale_), delay(beat));
    };
    playAnimation("eat", true);
    run(this, bite(), bite(), call([this] {
            isEating_ = false;
            // A fish that a presentation has taken in hand goes where it is led, not off on its rounds.
            if (!isHeld_)
                startAutoMoveAction();
            playAnimation("wait", true);
        }));

    // The meal is booked at the first bite and does not wait for the animation. Whether the fish
    // will change its growth type is asked last, when this piece has been eaten; checking then
    // starts again with kBramfinChangeDidFinish.
    showPowerGain(FoodManager::getInstance()->eatFood(piece->getFoodId().get()));
    piece->showEaten();
    post(notif::kHomeEatFoodFinish);
    HomeManager::getInstance()->removeShownFood(piece->getFoodId().get());
    // The rest of the list is for the bigger fish.
    if (B::getInstance()->willGrowthTypeChange())
        stopCheckingEatList();
}

void BramfinHomeObject::showPowerGain(std::uint64_t gain) {
    Label* label = Label::createWithBMFont(gainFont(gain), "+" + NumberUtil::formatWithUnit(gain));
    if (!label)
        return;
    // The label is a child of the fish and would shrink with it. On a fish at scale 0.5 it gets
    // scale 2 and so appears at its own size.
    place(this, label, getContentSize().at({0.5f, 0.8f}))->setScale(1 / getScale());
    label->setOpacity(0);
    run(label, FadeIn::create(0), EaseSineOut::create(MoveBy::create(1, Vec2(0, 50))), FadeOut::create(0.3f),
        RemoveSelf::create());
}

// Growing

bool BramfinHomeObject::isEvolving() {
    const B* fish = B::getInstance();
    // The flag comes from countTouch. As onLevelUp asks here each time, a fish that got the flag
    // at level 12 evolves with the level-up that brings it to 20.
    return fish->getTapEvolutionFlag() == 1 && fish->getLevel() >= kEvolutionLevel;
}

void BramfinHomeObject::onLevelUp() {
    // The new resting scale comes first, because the bounce in playLevelupEffect is measured by
    // it.
    baseScale_ = B::getInstance()->getDisplayScale();
    setScale(baseScale_);
    playLevelupEffect(1);
    if (!isEvolving())
        return;

    post(notif::kBramfinEvolutionStart);
    const auto announce = [](float) {
        AlertView::create()->showWithCallback(
            text("home_status_header_levelup", "レベルアップ"),
            text("local_notification_manager_30day", "トロップに なにか あったみたい…"),
            [] { fadeToScene(router::evolutionScene(), 0.6f); });
    };
    // The second's delay lets the level-up effect be seen before the alert covers it. The scene
    // changes only through the alert's callback.
    scheduleOnce(announce, 1, "evolution");
}

void BramfinHomeObject::playLevelupEffect(int variant) {
    // Effects that follow each other closely would add up to a glare.
    const B* fish = B::getInstance();
    // A progress of 1 or more counts as a further level-up to come, and this effect is then given
    // 0.5 instead of 1.
    const bool isAnotherDue = fish->getLevelProgressWith(fish->getPowerDiffForGageAnimation()) >= 1;
    auto* effect = BramfinLevelupEffect::create(this, variant != 0, isAnotherDue ? 0.5f : 1);
    Rect room = visibleRect();
    // The room keeps its lower edge and ends at the header's kBottom: with a lower edge of 100 and
    // a kBottom of 900 it would be 800 high.
    room.size.height = HomeStatusHeader::kBottom - room.getMinY();
    effect->setTextRoom(room);
    effect->startEffect();
    bounce(0.12f, 0.1f);
}

void BramfinHomeObject::puffSmoke() {
    const Size size = getContentSize();
    Smoke::addPuff(this, size.at({0.37f, 0.6f}), 1.8f);
    Smoke::addPuff(this, size.at({0.32f, 0.35f}), 1.6f);
    Smoke::addPuff(this, size.at({0.77f, 0.62f}), 1.9f);
    Smoke::addPuff(this, size.at({0.52f, 0.4f}), 2.2f);
}

// Taps

bool BramfinHomeObject::onTouchBegan(Touch* touch, Event* event) {
    // The base class sees every touch first and its answer is returned unchanged, whether or not
    // the fish reacts below.
    const bool claimed = BramfinBase::onTouchBegan(touch, event);
    if (!getBoundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch)))
        return claimed;
    // Only taps under water go towards breaking the Stillrock; those at the surface are counted as
    // hops.
    if (isAtSurface_) {
        hop();
    } else {
        touchBounce();
        countTouch();
    }
    return claimed;
}

void BramfinHomeObject::touchBounce() {
    SoundManager::playTouchSE();
    bounce(0.05f, 0.05f);
}

void BramfinHomeObject::bounce(float swellSeconds, float settleSeconds) {
    // Factors are taken of the resting scale, not the current one, so bounces do not add up. At a
    // resting scale of 0.8 the fish goes through 0.96, 0.64 and 0.856 back to 0.8.
    const auto scaleTo = [this](float seconds, float factor) { return ScaleTo::create(seconds, factor * baseScale_); };
    run(this, EaseExponentialOut::create(scaleTo(swellSeconds, 1.2f)),
        EaseBounceOut::create(scaleTo(swellSeconds, 0.8f)), EaseBounceOut::create(scaleTo(settleSeconds, 1.07f)),
        EaseBounceOut::create(scaleTo(settleSeconds, 1)));
}

void BramfinHomeObject::countTouch() {
    // The test for equality lets the event happen once: the 129th tap sets it off, the 130th does
    // nothing. Taps count even while the event is switched off.
    if (++touchCount_ != kTapsToBreakStillrock || !stillrockEventEnabled_)
        return;
    B::getInstance()->setTapEvolutionFlag(1);
    AlertView* alert = AlertView::create();
    alert->setFadeInMessage();
    addToPopupLayer(alert);
    alert->show(text("random_event_stillrock_break_title", "あれれ？"),
                text("random_event_stillrock_break_body", "スティルロックが\nこわれてしまった！"));
}

// The shadow

float BramfinHomeObject::shadowRadius() const {
    // In the canvas's own units, before scaling: a canvas 350 wide gives 131.25, cut to 131.
    return std::floor(0.375f * getContentSize().width);
}

void BramfinHomeObject::putShadow(float alpha) {
    constexpr float kHeight = 30;
    // A second call replaces the shadow instead of leaving two.
    removePondShadow();
    pondShadow_ = DrawNode::create();
    pondShadow_->setLineWidth(2);
    pondShadow_->drawDot({}, shadowRadius(), {0, 0, 0, alpha});
    pondShadow_->setPosition(std::trunc(getPositionX()), kFloorY);
    pondShadow_->setAnchorPoint(anchor::kCenter);
    // Two factors press the round dot flat. For a full-grown fish at scale 1 on a canvas 400 wide,
    // the dot is 300 across and the height factor is 30 / 300 = 0.1, which makes a shadow 300 wide
    // and 30 high.
    pondShadow_->setScale(getScale() * shareOfCanvas(getGrowthType()),
                          getScale() * std::trunc(kHeight * baseScale_) / std::trunc(0.75f * getContentSize().width));
    getParent()->addChild(pondShadow_, -1);
    schedule([this](float) { updateShadowPosition(); }, "update_shadow_position");
}

void BramfinHomeObject::updateShadowPosition() {
    constexpr float kGoneBelow = 280;
    constexpr float kGoneAbove = 800;
    // The shadow fades both ways from 410, where its strength is 1. At 345 it is (345 - 280) / 130
    // = 0.5, and at 605 it is (605 - 800) / (410 - 800) = 0.5. Below 280 and above 800 the
    // quotient turns negative and is raised to 0.
    const float goneAt = getPositionY() < kCruisingY ? kGoneBelow : kGoneAbove;
    const float strength = std::max((getPositionY() - goneAt) / (kCruisingY - goneAt), 0.0f);

    // Without clearing, each frame's dot would be drawn over the earlier ones and darken them.
    pondShadow_->clear();
    pondShadow_->drawDot({}, shadowRadius(), {0, 0, 0, kShadowAlpha * strength});
    pondShadow_->setPosition(std::trunc(getPositionX()), kFloorY);
}

void BramfinHomeObject::removePondShadow() {
    // The tick uses pondShadow_ without a null check, so it has to end before the pointer is
    // emptied.
    unschedule("update_shadow_position");
    if (pondShadow_)
        std::exchange(pondShadow_, nullptr)->removeFromParent();
}

} // namespace bramfin
