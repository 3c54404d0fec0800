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
    float period_ = 0;
};

/// The eases that bounce at their gentle end.
class EaseBounce : public ActionEase {};

/// One ease class: its curve, the class that its reverse takes, and its base. Each class that it makes is a class of
/// its own, and each reverses and clones into an ease around the inner action's reverse or clone.
template <class Self, class Reversed, float (*Curve)(float), class Base = ActionEase>
class EaseWithCurve : public Base {
public:
    static Self* create(ActionInterval* action) { return ActionEase::makeAround<Self>(action); }

    ActionEase* clone() const override { return create(this->inner_->clone()); }
    ActionEase* reverse() const override { return Reversed::create(this->inner_->reverse()); }
    void update(float time) override { this->inner_->update(Curve(time)); }
};

/// The same for the swinging curves, which take the period too.
template <class Self, class Reversed, float (*Curve)(float, float)>
class EaseWithPeriod : public EaseElastic {
public:
    static Self* create(ActionInterval* action, float period) {
        Self* ease = ActionEase::makeAround<Self>(action);
        if (ease)
            ease->period_ = period;
        return ease;
    }

    ActionEase* clone() const override { return create(inner_->clone(), period_); }
    ActionEase* reverse() const override { return Reversed::create(inner_->reverse(), period_); }
    void update(float time) override { inner_->update(Curve(time, period_)); }
};

class EaseExponentialIn;
class EaseExponentialOut;
class EaseSineIn;
class EaseSineOut;
class EaseElasticIn;
class EaseElasticOut;
class EaseBounceIn;
class EaseBounceOut;
class EaseBackIn;
class EaseBackOut;

// The exponential, sine, elastic, bounce and back eases reverse "in" into "out" and "out" into "in"; the in-out ones
// reverse into themselves.
class EaseExponentialIn : public EaseWithCurve<EaseExponentialIn, EaseExponentialOut, tweenExpoIn> {};
class EaseExponentialOut : public EaseWithCurve<EaseExponentialOut, EaseExponentialIn, tweenExpoOut> {};
class EaseExponentialInOut : public EaseWithCurve<EaseExponentialInOut, EaseExponentialInOut, tweenExpoInOut> {};
class EaseSineIn : public EaseWithCurve<EaseSineIn, EaseSineOut, tweenSineIn> {};
class EaseSineOut : public EaseWithCurve<EaseSineOut, EaseSineIn, tweenSineOut> {};
class EaseSineInOut : public EaseWithCurve<EaseSineInOut, EaseSineInOut, tweenSineInOut> {};
class EaseElasticIn : public EaseWithPeriod<EaseElasticIn, EaseElasticOut, tweenElasticIn> {};
class EaseElasticOut : public EaseWithPeriod<EaseElasticOut, EaseElasticIn, tweenElasticOut> {};
class EaseBounceIn : public EaseWithCurve<EaseBounceIn, EaseBounceOut, tweenBounceIn, EaseBounce> {};
class EaseBounceOut : public EaseWithCurve<EaseBounceOut, EaseBounceIn, tweenBounceOut, EaseBounce> {};
class EaseBounceInOut : public EaseWithCurve<EaseBounceInOut, EaseBounceInOut, tweenBounceInOut, EaseBounce> {};
class EaseBackIn : public EaseWithCurve<EaseBackIn, EaseBackOut, tweenBackIn> {};
class EaseBackOut : public EaseWithCurve<EaseBackOut, EaseBackIn, tweenBackOut> {};
class EaseBackInOut : public EaseWithCurve<EaseBackInOut, EaseBackInOut, tweenBackInOut> {};

// The polynomial eases keep their pace when they are reversed.
class EaseQuadraticActionIn : public EaseWithCurve<EaseQuadraticActionIn, EaseQuadraticActionIn, tweenQuadIn> {};
class EaseQuadraticActionOut : public EaseWithCurve<EaseQuadraticActionOut, EaseQuadraticActionOut, tweenQuadOut> {};
class EaseQuadraticActionInOut
    : public EaseWithCurve<EaseQuadraticActionInOut, EaseQuadraticActionInOut, tweenQuadInOut> {};
class EaseCubicActionIn : public EaseWithCurve<EaseCubicActionIn, EaseCubicActionIn, tweenCubicIn> {};
class EaseQuarticActionIn : public EaseWithCurve<EaseQuarticActionIn, EaseQuarticActionIn, tweenQuartIn> {};
class EaseQuarticActionOut : public EaseWithCurve<EaseQuarticActionOut, EaseQuarticActionOut, tweenQuartOut> {};
class EaseQuarticActionInOut : public EaseWithCurve<EaseQuarticActionInOut, EaseQuarticActionInOut, tweenQuartInOut> {};
class EaseQuinticActionIn : public EaseWithCurve<EaseQuinticActionIn, EaseQuinticActionIn, tweenQuintIn> {};
class EaseQuinticActionOut : public EaseWithCurve<EaseQuinticActionOut, EaseQuinticActionOut, tweenQuintOut> {};

} // namespace rill
