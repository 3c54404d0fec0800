#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Tween.h"
#include "engine/core/RefPtr.h"

#include <new>

namespace rill {

/// Plays another action over the same time at another pace: each update hands the inner action the time as a curve
/// maps it. The classes below are its curves: `EaseBackOut::create(ScaleTo::create(0.3f, 1))`.
class ActionEase : public ActionInterval {
public:
    /// Takes the inner action's duration, as it is now, and holds the action. False for no action.
    bool initWithAction(ActionInterval* action);

    ActionEase* clone() const override { return nullptr; }
    ActionEase* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void stop() override;
    /// The inner action's own step is never called, so one that acts only when stepped does nothing here.
    void update(float time) override { inner_->update(time); }
    void prefetchParts(int depth) const override { prefetch(inner_, depth); }

    virtual ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionEase() = default;

    /// An ease of a class around an action, autoreleased; null where it cannot be made.
    template <class Ease>
    static Ease* makeAround(ActionInterval* action) {
        auto* ease = new (std::nothrow) Ease;
        if (ease && !ease->initWithAction(action)) {
            delete ease;
            return nullptr;
        }
        if (ease)
            ease->autorelease();
        return ease;
    }

    RefPtr<ActionInterval> inner_;
};

/// The eases that swing about their gentle end. The period is one swing, as a fraction of the duration; it has no
/// default.
class EaseElastic : public ActionEase {
protected:
    /// An ease of a class around an action with a period, autoreleased; null where it cannot be made.
    template <class Ease>
    static Ease* makeAround(ActionInterval* action, float period) {
        Ease* ease = ActionEase::makeAround<Ease>(action);
        if (ease)
            ease->period_ = period;
        return ease;
    }

    float period_ = 0;
};

/// The eases that bounce at their gentle end.
class EaseBounce : public ActionEase {};

// Each class below is one curve. The exponential, sine, elastic, bounce and back eases reverse "in" into "out" and
// "out" into "in"; the polynomial eases keep their pace when they are reversed; the in-out ones reverse into
// themselves.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period);

    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period);

    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);

    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);

    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);

    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuadraticActionIn : public ActionEase {
public:
    static EaseQuadraticActionIn* create(ActionInterval* action);

    EaseQuadraticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuadraticActionOut : public ActionEase {
public:
    static EaseQuadraticActionOut* create(ActionInterval* action);

    EaseQuadraticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuadraticActionInOut : public ActionEase {
public:
    static EaseQuadraticActionInOut* create(ActionInterval* action);

    EaseQuadraticActionInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);

    EaseCubicActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuarticActionIn : public ActionEase {
public:
    static EaseQuarticActionIn* create(ActionInterval* action);

    EaseQuarticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuarticActionOut : public ActionEase {
public:
    static EaseQuarticActionOut* create(ActionInterval* action);

    EaseQuarticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuarticActionInOut : public ActionEase {
public:
    static EaseQuarticActionInOut* create(ActionInterval* action);

    EaseQuarticActionInOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuinticActionIn : public ActionEase {
public:
    static EaseQuinticActionIn* create(ActionInterval* action);

    EaseQuinticActionIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

class EaseQuinticActionOut : public ActionEase {
public:
    static EaseQuinticActionOut* create(ActionInterval* action);

    EaseQuinticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;
};

} // namespace rill
