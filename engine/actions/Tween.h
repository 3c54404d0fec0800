#pragma once

// Easing curves. Each maps a time from 0 to 1 onto progress from 0 to 1: "in" starts gently, "out" ends gently.

namespace rill {

float tweenQuadIn(float t);
float tweenQuadOut(float t);
float tweenQuadInOut(float t);
float tweenCubicIn(float t);
float tweenQuartIn(float t);
float tweenQuartOut(float t);
float tweenQuartInOut(float t);
float tweenQuintIn(float t);
float tweenQuintOut(float t);

float tweenSineIn(float t);
float tweenSineOut(float t);
float tweenSineInOut(float t);

/// The "in" and "in-out" forms stop up to a thousandth short of their ends.
float tweenExpoIn(float t);
float tweenExpoOut(float t);
float tweenExpoInOut(float t);

/// These swing about the gentle end; `period` is one swing, as a fraction of the whole time.
float tweenElasticIn(float t, float period);
float tweenElasticOut(float t, float period);

/// These overshoot the gentle end by a tenth.
float tweenBackIn(float t);
float tweenBackOut(float t);
float tweenBackInOut(float t);

/// The four falls of a bounce, one parabola each. The time is compared in double precision with where each ends.
float tweenBounceTime(float t);
float tweenBounceIn(float t);
float tweenBounceOut(float t);
float tweenBounceInOut(float t);

} // namespace rill
