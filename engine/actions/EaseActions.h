#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Tween.h"
#include "engine/core/RefPtr.h"

#include <functional>

namespace rill {

/// Plays another action over the same time at another pace.
class ActionEase : public ActionInterval {
public:
    using Curve = std::function<float(float)>;

    /// `reversedCurve` paces the reverse of the action.
    static ActionEase* create(ActionInterval* action, Curve curve, Curve reversedCurve);

    ActionEase(ActionInterval* action, Curve curve, Curve reversedCurve);

    ActionEase* clone() const override { return create(inner_->clone(), curve_, reversedCurve_); }
    ActionEase* reverse() const override { return create(inner_->reverse(), reversedCurve_, curve_); }
    void startWithTarget(Node* target) override;
    void update(float time) override { inner_->update(curve_(time)); }
    void stop() override;
    void prefetchParts(int depth) const override { prefetch(inner_, depth); }

    ActionInterval* getInnerAction() const { return inner_; }

private:
    RefPtr<ActionInterval> inner_;
    Curve curve_;
    Curve reversedCurve_;
};

/// A row of the table below: `EaseBackOut::create(ScaleTo::create(0.3f, 1))`.
template <float (*Curve)(float), float (*ReversedCurve)(float) = Curve>
struct Ease {
    static ActionEase* create(ActionInterval* action) { return ActionEase::create(action, Curve, ReversedCurve); }
};

/// The same for a curve that swings; `period` is one swing, as a fraction of the duration.
template <float (*Curve)(float, float), float (*ReversedCurve)(float, float)>
struct EaseElastic {
    static ActionEase* create(ActionInterval* action, float period) {
        return ActionEase::create(
            action, [period](float t) { return Curve(t, period); },
            [period](float t) { return ReversedCurve(t, period); });
    }
};

using EaseExponentialIn = Ease<tweenExpoIn, tweenExpoOut>;
using EaseExponentialOut = Ease<tweenExpoOut, tweenExpoIn>;
using EaseExponentialInOut = Ease<tweenExpoInOut>;
using EaseSineIn = Ease<tweenSineIn, tweenSineOut>;
using EaseSineOut = Ease<tweenSineOut, tweenSineIn>;
using EaseSineInOut = Ease<tweenSineInOut>;
using EaseElasticIn = EaseElastic<tweenElasticIn, tweenElasticOut>;
using EaseElasticOut = EaseElastic<tweenElasticOut, tweenElasticIn>;
using EaseBounceIn = Ease<tweenBounceIn, tweenBounceOut>;
using EaseBounceOut = Ease<tweenBounceOut, tweenBounceIn>;
using EaseBounceInOut = Ease<tweenBounceInOut>;
using EaseBackIn = Ease<tweenBackIn, tweenBackOut>;
using EaseBackOut = Ease<tweenBackOut, tweenBackIn>;
using EaseBackInOut = Ease<tweenBackInOut>;

// The polynomial curves keep their pace when they are reversed.
using EaseQuadraticActionIn = Ease<tweenQuadIn>;
using EaseQuadraticActionOut = Ease<tweenQuadOut>;
using EaseQuadraticActionInOut = Ease<tweenQuadInOut>;
using EaseCubicActionIn = Ease<tweenCubicIn>;
using EaseQuarticActionIn = Ease<tweenQuartIn>;
using EaseQuarticActionOut = Ease<tweenQuartOut>;
using EaseQuarticActionInOut = Ease<tweenQuartInOut>;
using EaseQuinticActionIn = Ease<tweenQuintIn>;
using EaseQuinticActionOut = Ease<tweenQuintOut>;

} // namespace rill
