/*
 * Works out progress from time with stateless functions: powers, sines, exponentials, swings,
 * overshoots and bounces. Apart from the sine one, the in-out curves treat the two halves of the
 * time separately and meet at a half. The bounce curves all come from `tweenBounceTime`, flipped
 * or squeezed. The time is not clamped, so keeping it from 0 to 1 is up to the caller.
 */
#include "engine/actions/Tween.h"

#include "engine/math/Scalar.h"

#include <cmath>

// Each curve is worked out in single precision in the order written, so that a curve gives the same float on every
// machine: a mirrored or rearranged form that is equal on paper may differ in the last bit.

namespace rill {
namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kOvershoot = 1.70158f;
/// The in-out form's overshoot, 1.70158 × 1.525.
constexpr float kInOutOvershoot = 2.5949094f;

// As a call, this squares before scaling: `kSteepness * t * t` would scale first and could round
// differently.
float squared(float t) {
    return t * t;
}

} // namespace

float tweenQuadIn(float t) {
    return t * t;
}

float tweenQuadOut(float t) {
    return -t * (t - 2);
}

float tweenQuadInOut(float t) {
    const float x = t * 2;
    if (x < 1)
        return 0.5f * x * x;
    // Takes over at x = 1 with -0.5 × (0 - 1) = 0.5 and ends at x = 2 with -0.5 × (-1 - 1) = 1.
    return -0.5f * ((x - 1) * (x - 3) - 1);
}

float tweenCubicIn(float t) {
    return t * t * t;
}

float tweenQuartIn(float t) {
    return t * t * t * t;
}

float tweenQuartOut(float t) {
    const float x = t - 1;
    // x runs from -1 to 0. An even power loses the sign, hence the negation; the fifth power in
    // `tweenQuintOut` keeps it and needs only the 1 added.
    return -(x * x * x * x - 1);
}

float tweenQuartInOut(float t) {
    const float x = t * 2;
    if (x < 1)
        return 0.5f * x * x * x * x;
    const float y = x - 2;
    return -0.5f * (y * y * y * y - 2);
}

float tweenQuintIn(float t) {
    return t * t * t * t * t;
}

float tweenQuintOut(float t) {
    const float x = t - 1;
    return x * x * x * x * x + 1;
}

float tweenSineIn(float t) {
    return 1 - std::cos(t * kHalfPi);
}

float tweenSineOut(float t) {
    return std::sin(t * kHalfPi);
}

float tweenSineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float tweenExpoIn(float t) {
    // At 0 the formula would give 2^-10 - 0.001, slightly below zero, so that end is set outright.
    return t == 0 ? 0 : std::exp2f(10 * (t - 1)) - 0.001f;
}

float tweenExpoOut(float t) {
    // Without the special case the curve would end at 1 - 2^-10, about 0.999.
    return t == 1 ? 1 : 1 - std::exp2f(-10 * t);
}

float tweenExpoInOut(float t) {
    const float x = t * 2;
    if (x < 1)
        return 0.5f * std::exp2f(10 * (x - 1));
    return 0.5f * (2 - std::exp2f(-10 * (x - 1)));
}

float tweenElasticIn(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    const float x = t - 1;
    // The shift by a quarter period puts the sine at its peak when x is 0, so the curve arrives at
    // 1 whatever the period. The period is divided by and must not be 0.
    const float angle = (x + period * -0.25f) * -kPi;
    return std::exp2f(10 * x) * std::sin((angle + angle) / period);
}

float tweenElasticOut(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    const float angle = (t + period * -0.25f) * kPi;
    return std::exp2f(-10 * t) * std::sin((angle + angle) / period) + 1;
}

float tweenBackIn(float t) {
    // Stays below zero until t is 1.70158 / 2.70158, about 0.63, then climbs to 2.70158 - 1.70158
    // = 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float tweenBackOut(float t) {
    const float x = t - 1;
    return x * x * ((kOvershoot + 1) * x + kOvershoot) + 1;
}

float tweenBackInOut(float t) {
    const float x = t * 2;
    if (x < 1)
        return 0.5f * squared(x) * ((kInOutOvershoot + 1) * x - kInOutOvershoot);
    const float y = x - 2;
    return 0.5f * squared(y) * ((kInOutOvershoot + 1) * y + kInOutOvershoot) + 1;
}

float tweenBounceTime(float t) {
    constexpr float kSteepness = 7.5625f;
    const double time = t;
    // The steepness is 2.75 squared, so the first fall reaches exactly 1, on paper, at 1 / 2.75.
    // Each later parabola is centred on its own span and raised so that it too ends at 1.
    if (time < 1 / 2.75)
        return kSteepness * squared(t);
    if (time < 2 / 2.75) {
        const float u = t - 1.5f / 2.75f;
        return kSteepness * squared(u) + 0.75f;
    }
    if (time < 2.5 / 2.75) {
        const float u = t - 2.25f / 2.75f;
        return kSteepness * squared(u) + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return kSteepness * squared(u) + 0.984375f;
}

float tweenBounceIn(float t) {
    // Flips both time and progress, so the small bounces come first.
    return 1 - tweenBounceTime(1 - t);
}

float tweenBounceOut(float t) {
    return tweenBounceTime(t);
}

float tweenBounceInOut(float t) {
    if (t < 0.5f)
        return 0.5f * (1 - tweenBounceTime(1 - t * 2));
    return 0.5f * tweenBounceTime(t * 2 - 1) + 0.5f;
}

} // namespace rill
