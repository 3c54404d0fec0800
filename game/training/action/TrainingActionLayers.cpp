/*
 * Builds the stage for a training and gives each kind its own way of hitting. A hit is a pair of
 * sequences started together, one on the fish through runHit and one on the apparatus through
 * runReaction, with the delay of the second timing it against the lunge of the first. The charge,
 * the shove and the somersault play one hit for each call, while the jump ends each hit by calling
 * for the next and stops by its own flag or by the result pose. Kinds that move the apparatus or
 * borrow the shadow put them back in showResult.
 */
#include "game/training/action/TrainingActionLayers.h"

#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/Props.h"
#include "game/ui/Layout.h"

#include <algorithm>

namespace bramfin {

using namespace rill;

// The charge leaves the switch by its break and shares the last return with any value outside the
// enumeration, so no kind goes without a stage.
TrainingActionBaseLayer* createTrainingActionLayer(const Training& training, TrainingManager::ResultType grade) {
    const int id = training.getTypeId();
    switch (training.getActionKind()) {
    case Training::ActionKind::Jump:
        return TrainingActionJumpLayer::create(id, grade);
    case Training::ActionKind::Push:
        return TrainingActionPushLayer::create(id, grade);
    case Training::ActionKind::Ball:
        return TrainingActionBallLayer::create(id, grade);
    case Training::ActionKind::Attack:
        break;
    }
    return TrainingActionAttackLayer::create(id, grade);
}

void TrainingActionAttackLayer::attack() {
    runHit(EaseQuadraticActionIn::create(toTarget(kLunge)), recoil(kLunge));
    runReaction(delay(kLunge), playItem("action"));
}

void TrainingActionAttackLayer::attackFast() {
    runHit(EaseQuadraticActionIn::create(toTarget(kFastLunge)), recoil(kFastLunge));
    runReaction(delay(kFastLunge), playItemUnlessFinished("actionRush"));
}

void TrainingActionJumpLayer::startTrainingAction() {
    hitsRunning_ = true;
    attack();
}

// Replaces the base's start altogether, so it has to store the callback, cheer and schedule the
// fade itself. The callback is stored before the fade is scheduled, because the fade is what calls
// it.
void TrainingActionJumpLayer::startHardTrainingAction(Callback onFinished) {
    hitsRunning_ = false;
    storeFinishCallback(std::move(onFinished));
    getHero()->playAnimation("cheer", false);
    attackFast();
    scheduleFade();
}

void TrainingActionJumpLayer::attack() {
    if (!hitsRunning_)
        return;
    runHit(EaseQuinticActionIn::create(toTarget(kLunge)), recoil(kLunge), delay(0.38f), call([this] { attack(); }));
    runReaction(delay(kLunge), playItemUnlessFinished("action"));
}

void TrainingActionJumpLayer::attackFast() {
    if (isFinished())
        return;
    // The last steady hit may still be waiting out its 0.06 s when the hard hits begin. Left
    // running, its reaction would play "action" in the middle of the rush.
    stopReaction();
    runHit(EaseQuadraticActionIn::create(toTarget(kFastLunge)), recoil(kFastLunge), delay(0.04f),
           call([this] { attackFast(); }));
    // The rush is cut short a hundredth of a second in, and the apparatus stands until the next hit.
    const auto playOnce = [this](std::string_view label) {
        // The label is kept as a view and read only when the step runs, so callers must pass text
        // that outlives the sequence, as the literals below do.
        return call([this, label] {
            if (!isFinished())
                getItem()->playAnimation(label, false);
        });
    };
    runReaction(delay(kFastLunge), playOnce("actionRush"), delay(0.01f), playOnce("wait"));
}

bool TrainingActionPushLayer::init(int trainingId, Grade grade) {
    constexpr float kFarthest = 100;
    if (!TrainingActionBaseLayer::init(trainingId, grade))
        return false;
    // The base initialisation has to succeed first: positionOf reads the position file that it
    // loads.
    normalInterval_ = 0.92f;
    hardInterval_ = 0.46f;
    itemRightLimit_ = positionOf({"item"}).x + kFarthest;
    return true;
}

// The clamp comes before the move. With the apparatus placed at x 300 the limit is 400; a shove at
// 400 still budges it to 401, and the next one sets it back to 400 first.
void TrainingActionPushLayer::shove(float seconds) {
    runHit(EaseQuinticActionIn::create(toTarget(seconds)), recoil(seconds));
    getItem()->setPositionX(std::min(getItem()->getPositionX(), itemRightLimit_));
    runReaction(delay(seconds), MoveBy::create(seconds, {1, 0}));
}

void TrainingActionPushLayer::showResult() {
    TrainingActionBaseLayer::showResult();
    // The shoves have carried the apparatus to the right, so the result pose returns it to its
    // place in the position file.
    getItem()->setPosition(positionOf({"item"}));
}

bool TrainingActionBallLayer::init(int trainingId, Grade grade) {
    if (!TrainingActionBaseLayer::init(trainingId, grade))
        return false;
    normalInterval_ = 1.4f;
    hardInterval_ = 0.7f;
    BramfinBase* fish = getFish();
    shadow_ = fish->createShadow(fish->getCurrentLabel(), ActorBase::kShadowAlpha);
    // The fish's own shadow gives the position while it still exists, which is why it is removed
    // only at the end. Without one, the new shadow's own position serves.
    const Node* own = fish->getShadow();
    place(this, shadow_, convertToNodeSpace(fish->convertToWorldSpace((own ? own : shadow_)->getPosition())), 1);
    // On the stage the shadow no longer inherits the fish's scale, so it is multiplied in: 0.8 on
    // a fish of 0.5 gives 0.4.
    shadow_->setScaleX(shadow_->getScaleX() * fish->getScaleX());
    shadow_->setScaleY(shadow_->getScaleY() * fish->getScaleY());
    fish->removeShadow();
    return true;
}

// The timed steps add up to 0.2 + 0.3 + 0.1 + 0.3 = 0.9 s, within the normal interval of 1.4 s.
// The apparatus starts at once instead of waiting for the fish to arrive.
void TrainingActionBallLayer::attack() {
    runHit(call([this] { getFish()->playAnimation("hop", false); }), EaseQuinticActionOut::create(toTarget(0.2f)),
           EaseQuinticActionOut::create(RotateBy::create(0.3f, -360)), thud(),
           call([this] { getFish()->playAnimation("stop", false); }), delay(0.1f),
           EaseBounceOut::create(toStart(0.3f)));
    runReaction(delay(0), playItem("action"));
}

void TrainingActionBallLayer::attackFast() {
    getFish()->setRotation(0); // A somersault may have been cut short.
    // Half the times of the steady hit, 0.45 s in all against an interval of 0.7 s, and the turn
    // goes the other way. The turn is relative, so it ends upright only from a rotation of 0.
    runHit(EaseQuinticActionOut::create(toTarget(0.1f)), EaseQuinticActionOut::create(RotateBy::create(0.15f, 360)),
           thud(), delay(0.05f), EaseBounceOut::create(toStart(0.15f)));
    runReaction(delay(0), playItem("actionRush"));
}

void TrainingActionBallLayer::showResult() {
    TrainingActionBaseLayer::showResult();
    // The member is null from here on, so this pose can be set only once for a stage.
    std::exchange(shadow_, nullptr)->removeFromParent();
    getFish()->setRotation(0); // The fade may have cut a somersault short.
    getFish()->showShadow();
    getFish()->pinShadowToGround();
}

} // namespace bramfin
