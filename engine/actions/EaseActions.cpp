/*
 * Plays an interval action over its own duration at an uneven pace. The ease passes start and stop
 * on to the inner action, and each update sends the time through one tween function first, so the
 * inner action sees eased times and works out its own state from them. Creation goes through
 * makeAround, which allocates the ease, runs initWithAction and autoreleases the result. Clones
 * and reverses take the same path: they clone or reverse the inner action and wrap what comes back
 * in a new ease.
 */
#include "engine/actions/EaseActions.h"

namespace rill {

// A refusal leaves the ease untouched, and makeAround then deletes it and returns null. The clones
// and reverses below rely on this, as they pass on the inner action's clone or reverse without
// checking it.
bool ActionEase::initWithAction(ActionInterval* action) {
    // Refused rather than read: there would be no duration to take.
    if (!action)
        return false;
    initWithDuration(action->getDuration());
    inner_ = action;
    return true;
}

// The inner action must be started too, because that is where it takes its starting state. Without
// the second call a MoveBy inside the ease would have no start position to work from.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// Unwinds startWithTarget in the opposite order: the inner action first, then the ease itself.
void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The ease comes back autoreleased, so a caller that means to keep it must hold a reference.
EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return makeAround<EaseExponentialIn>(action);
}

// The inner action is cloned as well, because it holds the state of a run. Two eases around one
// inner action would overwrite each other's start.
EaseExponentialIn* EaseExponentialIn::clone() const {
    return create(inner_->clone());
}

// A reversed inner action at time t stands where the original stood at 1 - t, so the pace has to
// be mirrored too, and the mirror of an ease in is the ease out. The result is typed as ActionEase
// because the opposite class does not derive from this one. An inner action with no reverse, such
// as MoveTo, gives null here.
ActionEase* EaseExponentialIn::reverse() const {
    return EaseExponentialOut::create(inner_->reverse());
}

void EaseExponentialIn::update(float time) {
    inner_->update(tweenExpoIn(time));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return makeAround<EaseExponentialOut>(action);
}

EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(inner_->clone());
}

// The class has to be named: a bare create would be this class's own and would keep the ease out.
ActionEase* EaseExponentialOut::reverse() const {
    return EaseExponentialIn::create(inner_->reverse());
}

void EaseExponentialOut::update(float time) {
    inner_->update(tweenExpoOut(time));
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return makeAround<EaseExponentialInOut>(action);
}

EaseExponentialInOut* EaseExponentialInOut::clone() const {
    return create(inner_->clone());
}

// An in-out curve is its own mirror, so the class stays while the inner action is reversed.
ActionEase* EaseExponentialInOut::reverse() const {
    return EaseExponentialInOut::create(inner_->reverse());
}

void EaseExponentialInOut::update(float time) {
    inner_->update(tweenExpoInOut(time));
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return makeAround<EaseSineIn>(action);
}

EaseSineIn* EaseSineIn::clone() const {
    return create(inner_->clone());
}

// Swaps to the other class of the pair, so reversing twice leads back to an EaseSineIn, around an
// inner action that was reversed twice.
ActionEase* EaseSineIn::reverse() const {
    return EaseSineOut::create(inner_->reverse());
}

void EaseSineIn::update(float time) {
    inner_->update(tweenSineIn(time));
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return makeAround<EaseSineOut>(action);
}

EaseSineOut* EaseSineOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseSineOut::reverse() const {
    return EaseSineIn::create(inner_->reverse());
}

void EaseSineOut::update(float time) {
    inner_->update(tweenSineOut(time));
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return makeAround<EaseSineInOut>(action);
}

EaseSineInOut* EaseSineInOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseSineInOut::reverse() const {
    return EaseSineInOut::create(inner_->reverse());
}

void EaseSineInOut::update(float time) {
    inner_->update(tweenSineInOut(time));
}

// The two-argument makeAround builds the ease as for any other class and stores the period
// afterwards, so a null action gives null before a period is set.
EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return makeAround<EaseElasticIn>(action, period);
}

// The period has to go along, since it belongs to the ease and not to the inner action.
EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}

// Keeps the period, so the swings last as long on the way back; they move from the start of the
// action to its finish.
ActionEase* EaseElasticIn::reverse() const {
    return EaseElasticOut::create(inner_->reverse(), period_);
}

// The period is a fraction of the duration, as the time is, so the curve needs no seconds: 0.3 in
// an ease of 2 seconds is a swing of 0.6 seconds.
void EaseElasticIn::update(float time) {
    inner_->update(tweenElasticIn(time, period_));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeAround<EaseElasticOut>(action, period);
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}

ActionEase* EaseElasticOut::reverse() const {
    return EaseElasticIn::create(inner_->reverse(), period_);
}

void EaseElasticOut::update(float time) {
    inner_->update(tweenElasticOut(time, period_));
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return makeAround<EaseBounceIn>(action);
}

EaseBounceIn* EaseBounceIn::clone() const {
    return create(inner_->clone());
}

// Bounces that came at the start must come at the finish when the action is played back, hence the
// other class.
ActionEase* EaseBounceIn::reverse() const {
    return EaseBounceOut::create(inner_->reverse());
}

void EaseBounceIn::update(float time) {
    inner_->update(tweenBounceIn(time));
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return makeAround<EaseBounceOut>(action);
}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseBounceOut::reverse() const {
    return EaseBounceIn::create(inner_->reverse());
}

void EaseBounceOut::update(float time) {
    inner_->update(tweenBounceOut(time));
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return makeAround<EaseBounceInOut>(action);
}

EaseBounceInOut* EaseBounceInOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseBounceInOut::reverse() const {
    return EaseBounceInOut::create(inner_->reverse());
}

void EaseBounceInOut::update(float time) {
    inner_->update(tweenBounceInOut(time));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return makeAround<EaseBackIn>(action);
}

EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseBackIn::reverse() const {
    return EaseBackOut::create(inner_->reverse());
}

// The curve's result is passed on unclamped. If it gave 1.1, a MoveBy of 100 points would stand at
// 110, and at -0.1 it would stand at -10. An inner action has to cope with times outside 0 to 1,
// as FadeTo does by saturating.
void EaseBackIn::update(float time) {
    inner_->update(tweenBackIn(time));
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return makeAround<EaseBackOut>(action);
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseBackOut::reverse() const {
    return EaseBackIn::create(inner_->reverse());
}

void EaseBackOut::update(float time) {
    inner_->update(tweenBackOut(time));
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return makeAround<EaseBackInOut>(action);
}

EaseBackInOut* EaseBackInOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseBackInOut::reverse() const {
    return EaseBackInOut::create(inner_->reverse());
}

void EaseBackInOut::update(float time) {
    inner_->update(tweenBackInOut(time));
}

EaseQuadraticActionIn* EaseQuadraticActionIn::create(ActionInterval* action) {
    return makeAround<EaseQuadraticActionIn>(action);
}

EaseQuadraticActionIn* EaseQuadraticActionIn::clone() const {
    return create(inner_->clone());
}

// Stays in its class, unlike the pairs above, so the reverse has the pace of the original instead
// of retracing it. If the curve gives 0.25 at time 0.5, a MoveBy of 100 points stands at 25
// halfway; its reverse, setting out from 100, stands at 75 halfway, where an exact playback would
// be at 25.
ActionEase* EaseQuadraticActionIn::reverse() const {
    return EaseQuadraticActionIn::create(inner_->reverse());
}

void EaseQuadraticActionIn::update(float time) {
    inner_->update(tweenQuadIn(time));
}

EaseQuadraticActionOut* EaseQuadraticActionOut::create(ActionInterval* action) {
    return makeAround<EaseQuadraticActionOut>(action);
}

EaseQuadraticActionOut* EaseQuadraticActionOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseQuadraticActionOut::reverse() const {
    return EaseQuadraticActionOut::create(inner_->reverse());
}

void EaseQuadraticActionOut::update(float time) {
    inner_->update(tweenQuadOut(time));
}

EaseQuadraticActionInOut* EaseQuadraticActionInOut::create(ActionInterval* action) {
    return makeAround<EaseQuadraticActionInOut>(action);
}

EaseQuadraticActionInOut* EaseQuadraticActionInOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseQuadraticActionInOut::reverse() const {
    return EaseQuadraticActionInOut::create(inner_->reverse());
}

void EaseQuadraticActionInOut::update(float time) {
    inner_->update(tweenQuadInOut(time));
}

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) {
    return makeAround<EaseCubicActionIn>(action);
}

EaseCubicActionIn* EaseCubicActionIn::clone() const {
    return create(inner_->clone());
}

// Keeps its pace like the quadratic ease, so no opposite class is needed for it.
ActionEase* EaseCubicActionIn::reverse() const {
    return EaseCubicActionIn::create(inner_->reverse());
}

void EaseCubicActionIn::update(float time) {
    inner_->update(tweenCubicIn(time));
}

EaseQuarticActionIn* EaseQuarticActionIn::create(ActionInterval* action) {
    return makeAround<EaseQuarticActionIn>(action);
}

EaseQuarticActionIn* EaseQuarticActionIn::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseQuarticActionIn::reverse() const {
    return EaseQuarticActionIn::create(inner_->reverse());
}

void EaseQuarticActionIn::update(float time) {
    inner_->update(tweenQuartIn(time));
}

EaseQuarticActionOut* EaseQuarticActionOut::create(ActionInterval* action) {
    return makeAround<EaseQuarticActionOut>(action);
}

EaseQuarticActionOut* EaseQuarticActionOut::clone() const {
    return create(inner_->clone());
}

// An ease out stays an ease out as well, so both directions end at the same pace.
ActionEase* EaseQuarticActionOut::reverse() const {
    return EaseQuarticActionOut::create(inner_->reverse());
}

void EaseQuarticActionOut::update(float time) {
    inner_->update(tweenQuartOut(time));
}

EaseQuarticActionInOut* EaseQuarticActionInOut::create(ActionInterval* action) {
    return makeAround<EaseQuarticActionInOut>(action);
}

EaseQuarticActionInOut* EaseQuarticActionInOut::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseQuarticActionInOut::reverse() const {
    return EaseQuarticActionInOut::create(inner_->reverse());
}

void EaseQuarticActionInOut::update(float time) {
    inner_->update(tweenQuartInOut(time));
}

EaseQuinticActionIn* EaseQuinticActionIn::create(ActionInterval* action) {
    return makeAround<EaseQuinticActionIn>(action);
}

EaseQuinticActionIn* EaseQuinticActionIn::clone() const {
    return create(inner_->clone());
}

ActionEase* EaseQuinticActionIn::reverse() const {
    return EaseQuinticActionIn::create(inner_->reverse());
}

void EaseQuinticActionIn::update(float time) {
    inner_->update(tweenQuintIn(time));
}

EaseQuinticActionOut* EaseQuinticActionOut::create(ActionInterval* action) {
    return makeAround<EaseQuinticActionOut>(action);
}

EaseQuinticActionOut* EaseQuinticActionOut::clone() const {
    return create(inner_->clone());
}

// Changing this to the ease in would alter the pace of every reversed action that uses it.
ActionEase* EaseQuinticActionOut::reverse() const {
    return EaseQuinticActionOut::create(inner_->reverse());
}

void EaseQuinticActionOut::update(float time) {
    inner_->update(tweenQuintOut(time));
}

} // namespace rill
