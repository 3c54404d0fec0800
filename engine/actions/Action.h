#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace rill {

class Node;

/// A change made to a node, at once or over time. `Node::runAction` starts it.
///
/// An action runs on one node at a time; give each further node a clone. It may be run again when it has ended.
class Action : public Ref, public Clonable {
public:
    static constexpr int kNoTag = -1;

    virtual std::string description() const;

    /// A new action with the same parameters, not started and without the tag.
    Action* clone() const override { return nullptr; }
    /// A new action that undoes this one, or null where there is none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target) { originalTarget_ = target_ = target; }
    /// Called when the action has run to its end, but not when it is removed early.
    virtual void stop() { target_ = nullptr; }
    /// Advances by a frame's time, in seconds.
    virtual void step(float /*delta*/) {}
    /// Shows the state at `time`, which runs from 0 to 1. An easing curve may carry it a little beyond either end.
    virtual void update(float /*time*/) {}

    /// Asks the processor for the actions that this one drives, `depth` levels below those, so that the action
    /// manager can have them in the cache by the time it steps them. Nothing is read but this action's own fields.
    /// Many running actions stay within their bound of time only with it.
    virtual void prefetchParts(int /*depth*/) const {}
    /// The action itself where `depth` is 0, or the parts of its parts that many levels down.
    static void prefetch(const Action* action, int depth);

    /// Null unless the action is running.
    Node* getTarget() const { return target_; }
    /// The node it was last started on, which may have died since.
    Node* getOriginalTarget() const { return originalTarget_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// For the owner's use; the engine never reads them.
    void setFlags(std::uint32_t flags) { flags_ = flags; }
    std::uint32_t getFlags() const { return flags_; }

private:
    Node* originalTarget_ = nullptr;

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
    std::uint32_t flags_ = 0;
    /// The type of the script engine that drives the action; 0, as none is ever installed.
    int scriptType_ = 0;
};

/// An action whose length is known beforehand, so that it can be a part of a sequence or a spawn.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

    /// In seconds.
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    FiniteTimeAction() = default;

    float duration_ = 0;
};

/// An action that takes time. Whatever the frame rate, its first frame is `update(0)` and its last `update(1)`.
class ActionInterval : public FiniteTimeAction {
public:
    /// A duration of 0 becomes the least that can be divided by, so the action still takes its two frames.
    bool initWithDuration(float duration);

    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

    bool isDone() const override { return elapsed_ >= duration_; }
    void startWithTarget(Node* target) override;
    void step(float delta) override;

    /// Seconds since the first frame.
    float getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    explicit ActionInterval(float duration) { initWithDuration(duration); }

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

} // namespace rill
