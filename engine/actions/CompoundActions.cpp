#include "engine/actions/CompoundActions.h"

#include "engine/actions/InstantActions.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace rill {
namespace {

/// Nests a list as pairs from the left: ((first, b), c), up to the first null; one action alone is paired with an
/// action that does nothing.
template <class Pair>
Pair* pairUp(FiniteTimeAction* first, std::span<FiniteTimeAction* const> list) {
    if (!first)
        return nullptr;
    list = {list.begin(), std::find(list.begin(), list.end(), nullptr)};
    if (list.empty())
        return Pair::createWithTwoActions(first, ExtraAction::create());

    Pair* pair = Pair::createWithTwoActions(first, list[0]);
    for (FiniteTimeAction* next : list.subspan(1))
        pair = Pair::createWithTwoActions(pair, next);
    return pair;
}

/// Two parts that take no time are padded too, to the least duration that a spawn has: an instant action that the
/// spawn updated itself would act in both of its frames.
FiniteTimeAction* paddedTo(float duration, FiniteTimeAction* action) {
    const float missing = duration - action->getDuration();
    return missing > 0 ? Sequence::createWithTwoActions(action, DelayTime::create(missing)) : action;
}

} // namespace

ExtraAction* ExtraAction::create() {
    return make<ExtraAction>();
}

DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>(duration);
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, std::span<FiniteTimeAction* const> list) {
    return pairUp<Sequence>(first, list);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& arrayOfActions) {
    return make<Sequence>(&Sequence::init, arrayOfActions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return make<Sequence>(&Sequence::initWithTwoActions, first, second);
}

bool Sequence::init(const Vector<FiniteTimeAction*>& arrayOfActions) {
    const std::size_t count = arrayOfActions.size();
    if (count == 0)
        return false;
    if (count == 1)
        return initWithTwoActions(arrayOfActions.at(0), ExtraAction::create());
    FiniteTimeAction* previous = arrayOfActions.at(0);
    for (std::size_t i = 1; i + 1 < count && previous; ++i)
        previous = createWithTwoActions(previous, arrayOfActions.at(i));
    return previous && initWithTwoActions(previous, arrayOfActions.at(count - 1));
}

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    // Refused rather than read: there would be no duration to take.
    if (!first || !second)
        return false;
    initWithDuration(first->getDuration() + second->getDuration());
    first_ = first;
    second_ = second;
    return true;
}

Sequence* Sequence::clone() const {
    return createWithTwoActions(first_->clone(), second_->clone());
}

Sequence* Sequence::reverse() const {
    return createWithTwoActions(second_->reverse(), first_->reverse());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    split_ = first_->getDuration() / duration_;
    phase_ = Phase::Waiting;
}

void Sequence::update(float time) {
    const bool inFirst = time < split_;
    const Phase phase = inFirst ? Phase::First : Phase::Second;
    FiniteTimeAction& action = inFirst ? *first_ : *second_;

    if (phase != phase_) {
        leavePhaseFor(phase);
        action.startWithTarget(target_);
    } else if (action.isDone()) {
        return;
    }

    const float start = inFirst ? 0 : split_;
    const float share = inFirst ? split_ : 1 - split_;
    action.update(share != 0 ? (time - start) / share : 1);
    phase_ = phase;
}

void Sequence::leavePhaseFor(Phase next) {
    if (next == Phase::Second) {
        if (phase_ == Phase::Waiting)
            first_->startWithTarget(target_);
        first_->update(1);
        first_->stop();
    } else if (phase_ == Phase::Second) { // An easing curve has turned time back.
        second_->update(0);
        second_->stop();
    }
}

void Sequence::stop() {
    if (phase_ != Phase::Waiting)
        (phase_ == Phase::First ? first_ : second_)->stop();
    ActionInterval::stop();
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, std::span<FiniteTimeAction* const> list) {
    return pairUp<Spawn>(first, list);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return first && second ? make<Spawn>(&Spawn::initWithTwoActions, first, second) : nullptr;
}

bool Spawn::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    initWithDuration(std::max(first->getDuration(), second->getDuration()));
    parts_ = {paddedTo(duration_, first), paddedTo(duration_, second)};
    return true;
}

Spawn* Spawn::clone() const {
    return createWithTwoActions(parts_[0]->clone(), parts_[1]->clone());
}

Spawn* Spawn::reverse() const {
    return createWithTwoActions(parts_[0]->reverse(), parts_[1]->reverse());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const auto& part : parts_)
        part->startWithTarget(target);
}

void Spawn::update(float time) {
    for (const auto& part : parts_)
        part->update(time);
}

void Spawn::stop() {
    for (const auto& part : parts_)
        part->stop();
    ActionInterval::stop();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? make<Repeat>(&Repeat::initWithAction, action, times) : nullptr;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    initWithDuration(static_cast<float>(times) * action->getDuration());
    times_ = times;
    inner_ = action;
    innerIsInstant_ = dynamic_cast<ActionInstant*>(action) != nullptr;
    completed_ = 0;
    return true;
}

float Repeat::timeAfter(unsigned repetitions) const {
    const float boundary = inner_->getDuration() / duration_ * static_cast<float>(repetitions);
    // Rounding may put the last boundary just past 1, where time never gets. A repeat of none has no last boundary:
    // its only frame finds time below the first, far past 1.
    return repetitions == times_ ? std::min(boundary, 1.0f) : boundary;
}

void Repeat::startWithTarget(Node* target) {
    completed_ = 0;
    nextDt_ = timeAfter(1);
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Repeat::update(float time) {
    if (completed_ > 0 && isDone()) // An easing curve may swing back below 1 after the action has been stopped.
        return;
    if (time < nextDt_) {
        inner_->update(std::fmod(time * static_cast<float>(times_), 1.0f));
        return;
    }

    while (completed_ < times_) {
        inner_->update(1);
        ++completed_;
        inner_->stop();
        inner_->startWithTarget(target_);
        nextDt_ = timeAfter(completed_ + 1);
        if (time < nextDt_)
            break;
    }
    // A time a rounding short of the end still completes the last repetition.
    if (std::abs(time - 1) < kEpsilon && completed_ < times_) {
        inner_->update(1);
        ++completed_;
    }

    if (innerIsInstant_)
        return;
    if (isDone()) {
        inner_->stop();
        return;
    }
    // Scaled to the repetition, as in the frames that cross no boundary: the bare difference would set the action
    // back for the frame in which a repetition begins.
    const float share = timeAfter(1);
    inner_->update(share > 0 ? (time - timeAfter(completed_)) / share : 1);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? make<RepeatForever>(action) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float delta) {
    inner_->step(delta);
    if (!inner_->isDone())
        return;

    float surplus = inner_->getElapsed() - inner_->getDuration();
    if (surplus > inner_->getDuration())
        surplus = std::fmod(surplus, inner_->getDuration());
    inner_->startWithTarget(target_);
    inner_->step(0); // The first step ignores its time.
    inner_->step(surplus);
}

} // namespace rill
