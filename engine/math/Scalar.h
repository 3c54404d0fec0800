#pragma once

#include <concepts>
#include <limits>
#include <numbers>
#include <string_view>

namespace rill {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Coordinates that differ by less than this count as equal.
inline constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

/// A length or determinant below this is never divided by.
inline constexpr float kTiny = 2e-37f;

/// The bound for quantities that are about 1 when they are sound.
inline constexpr float kSmall = 1e-6f;

constexpr float toRadians(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float toDegrees(float radians) {
    return radians * 57.29578f;
}

constexpr bool nearlyEqual(float a, float b) {
    return a - b < kEpsilon && b - a < kEpsilon;
}

/// Truncates toward zero. A value beyond the integer's range gives the nearest end of it, and NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer saturate(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value > static_cast<Real>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

namespace utils {

/// The decimal number at the start of `text`, after any white space, or 0. It reads at most 255 characters and seven
/// decimals, and ignores the locale.
double atof(std::string_view text);
double atof(const char* text);

/// The least power of two that is not below `n`, or 0 where `n` is not positive or no such int exists.
int nextPowerOfTwo(int n);

} // namespace utils

} // namespace rill
