#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

#include <array>
#include <cstdint>
#include <span>

// An action made of others has no reverse, or no clone, where one of its parts has none.

namespace rill {

/// Does nothing and takes no time: the partner of an action that is alone in a sequence or a spawn.
class ExtraAction : public FiniteTimeAction {
public:
    static ExtraAction* create();

    ExtraAction* clone() const override { return create(); }
    ExtraAction* reverse() const override { return create(); }
    void step(float /*delta*/) override {}
    void update(float /*time*/) override {}
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    explicit DelayTime(float duration) : ActionInterval(duration) {}

    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
    void update(float /*time*/) override {}
};

/// Runs actions one after the other. Each is started, brought to its end and stopped before the next one starts,
/// even when a long frame passes over it entirely.
class Sequence : public ActionInterval {
public:
    /// A null ends the list, and a null first action gives null.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        const std::array<FiniteTimeAction*, sizeof...(Rest)> list{rest...};
        return createWithVariableList(first, list);
    }
    /// The actions after the first, up to a null, are paired from the left: ((first, b), c).
    static Sequence* createWithVariableList(FiniteTimeAction* first, std::span<FiniteTimeAction* const> list);
    /// For a list built at run time; an empty one gives null.
    static Sequence* create(const Vector<FiniteTimeAction*>& arrayOfActions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Sequence() = default;
    bool init(const Vector<FiniteTimeAction*>& arrayOfActions);
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;
    void stop() override;
    void prefetchParts(int depth) const override {
        prefetch(first_, depth);
        prefetch(second_, depth);
    }

private:
    /// Which action ran in the last update.
    enum class Phase : std::int32_t { Waiting = -1, First = 0, Second = 1 };

    void leavePhaseFor(Phase next);

    RefPtr<FiniteTimeAction> first_;
    RefPtr<FiniteTimeAction> second_;
    float split_ = 0; ///< The first action's share of the duration.
    Phase phase_ = Phase::Waiting;
};

/// Runs actions at the same time, and lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// A null ends the list, and a null first action gives null.
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        const std::array<FiniteTimeAction*, sizeof...(Rest)> list{rest...};
        return createWithVariableList(first, list);
    }
    /// The actions after the first, up to a null, are paired from the left: ((first, b), c).
    static Spawn* createWithVariableList(FiniteTimeAction* first, std::span<FiniteTimeAction* const> list);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Spawn() = default;
    /// Lasts as long as the longer of the two, which pads the shorter with a delay.
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;
    void stop() override;
    void prefetchParts(int depth) const override {
        prefetch(parts_[0], depth);
        prefetch(parts_[1], depth);
    }

private:
    std::array<RefPtr<FiniteTimeAction>, 2> parts_; ///< Padded with a delay to the whole duration.
};

/// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat() = default;
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override { return create(inner_->clone(), times_); }
    Repeat* reverse() const override { return create(inner_->reverse(), times_); }
    void startWithTarget(Node* target) override;
    void update(float time) override;
    bool isDone() const override { return completed_ == times_; }
    void stop() override;
    void prefetchParts(int depth) const override { prefetch(inner_, depth); }

private:
    /// The time, from 0 to 1, by which that many repetitions are over.
    float timeAfter(unsigned repetitions) const;

    unsigned times_ = 0;
    unsigned completed_ = 0;
    /// Where the current repetition ends.
    float nextDt_ = 0;
    bool innerIsInstant_ = false;
    RefPtr<FiniteTimeAction> inner_;
};

/// Runs an action again and again until it is removed, carrying what is left of a frame into the next round.
///
/// It has no duration to share out, so it does nothing inside a sequence, a spawn or an ease: run it on the node.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    explicit RepeatForever(ActionInterval* action) : inner_(action) {}

    RepeatForever* clone() const override { return create(inner_->clone()); }
    RepeatForever* reverse() const override { return create(inner_->reverse()); }
    void startWithTarget(Node* target) override;
    void step(float delta) override;
    bool isDone() const override { return false; }
    void prefetchParts(int depth) const override { prefetch(inner_, depth); }

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace rill
