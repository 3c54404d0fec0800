#pragma once

#include "engine/math/Vec2.h"

namespace rill {

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;

    /// Takes any kind of number, as `Vec2` does.
    template <std::convertible_to<float> Width, std::convertible_to<float> Height>
    constexpr Size(Width width, Height height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr void setSize(float newWidth, float newHeight) { *this = {newWidth, newHeight}; }

    constexpr Size operator+(Size s) const { return {width + s.width, height + s.height}; }
    constexpr Size operator-(Size s) const { return {width - s.width, height - s.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    /// Exact; `equals` allows for rounding.
    constexpr bool operator==(const Size&) const = default;
    constexpr bool equals(Size s) const { return nearlyEqual(width, s.width) && nearlyEqual(height, s.height); }

    /// The point at the given fractions of the width and the height, such as an `anchor`.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(anchor::kCenter); }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{};

} // namespace rill
