#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace rill {

/// An action that does all its work in one update.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float /*delta*/) override { update(1); }

protected:
    /// Made only as one of the kinds below.
    ActionInstant() = default;
};

/// Calls a function, which may do anything to the node and its actions. An empty function is skipped.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    CallFunc* clone() const override { return create(function_); }
    CallFunc* reverse() const override { return clone(); }
    void update(float /*time*/) override { execute(); }
    virtual void execute();

private:
    std::function<void()> function_;
};

/// Calls a function with the node that the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    explicit CallFuncN(std::function<void(Node*)> function) : CallFunc({}), functionN_(std::move(function)) {}

    CallFuncN* clone() const override { return create(functionN_); }
    void execute() override;

private:
    std::function<void(Node*)> functionN_;
};

/// Takes the node out of its parent. Without `cleanup` the node's other actions are only paused, and keep it alive.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    RemoveSelf* clone() const override { return create(cleanup_); }
    RemoveSelf* reverse() const override { return clone(); }
    void update(float time) override;

private:
    bool cleanup_;
};

} // namespace rill
