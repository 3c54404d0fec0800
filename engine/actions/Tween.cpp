#include "engine/actions/Tween.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rill {
namespace {

constexpr float kDoublings = 10;
constexpr float kExpoInOffset = 0.001f;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

/// One parabola of a bounce. Times are in units of the first fall.
struct Arc {
    float endTime;
    float apexTime;
    float apexValue;
};

constexpr std::array<Arc, 4> kBounceArcs{{
    {1, 0, 0},
    {2, 1.5f, 0.75f},
    {2.5f, 2.25f, 0.9375f},
    {2.75f, 2.625f, 0.984375f},
}};

template <int Exponent>
float power(float t) {
    if constexpr (Exponent == 1)
        return t;
    else
        return t * power<Exponent - 1>(t);
}

float exponential(float t) {
    return std::exp2(kDoublings * (t - 1));
}

float back(float t, float overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

/// Turns an "in" curve into its "out" curve, and the other way round.
float mirrored(float (*curve)(float), float t) {
    return 1 - curve(1 - t);
}

/// An "in" curve for the first half, and its mirror image for the second.
float inThenOut(float (*curve)(float), float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

float tweenQuadIn(float t) {
    return power<2>(t);
}

float tweenQuadOut(float t) {
    return mirrored(tweenQuadIn, t);
}

float tweenQuadInOut(float t) {
    return inThenOut(tweenQuadIn, t);
}

float tweenCubicIn(float t) {
    return power<3>(t);
}

float tweenQuartIn(float t) {
    return power<4>(t);
}

float tweenQuartOut(float t) {
    return mirrored(tweenQuartIn, t);
}

float tweenQuartInOut(float t) {
    return inThenOut(tweenQuartIn, t);
}

float tweenQuintIn(float t) {
    return power<5>(t);
}

float tweenQuintOut(float t) {
    return mirrored(tweenQuintIn, t);
}

float tweenSineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float tweenSineOut(float t) {
    return std::sin(t * kPi / 2);
}

float tweenSineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float tweenExpoIn(float t) {
    return t == 0 ? 0 : exponential(t) - kExpoInOffset;
}

float tweenExpoOut(float t) {
    return t == 1 ? 1 : mirrored(exponential, t);
}

float tweenExpoInOut(float t) {
    return inThenOut(exponential, t);
}

float tweenElasticIn(float t, float period) {
    return t == 0 || t == 1 ? t : exponential(t) * std::cos((1 - t) * 2 * kPi / period);
}

float tweenElasticOut(float t, float period) {
    return 1 - tweenElasticIn(1 - t, period);
}

float tweenBackIn(float t) {
    return back(t, kOvershoot);
}

float tweenBackOut(float t) {
    return mirrored(tweenBackIn, t);
}

float tweenBackInOut(float t) {
    return inThenOut([](float half) { return back(half, kInOutOvershoot); }, t);
}

float tweenBounceIn(float t) {
    return mirrored(tweenBounceOut, t);
}

float tweenBounceOut(float t) {
    const float time = t * kBounceArcs.back().endTime;
    const Arc& arc = *std::find_if(kBounceArcs.begin(), kBounceArcs.end() - 1,
                                   [time](const Arc& candidate) { return time < candidate.endTime; });
    return power<2>(time - arc.apexTime) + arc.apexValue;
}

float tweenBounceInOut(float t) {
    return inThenOut(tweenBounceIn, t);
}

} // namespace rill
