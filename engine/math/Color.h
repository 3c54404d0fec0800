/*
 * Holds colours as three bytes, four bytes or four floats and converts between them. Conversions
 * are explicit because most lose something or add an opacity. Those between Color3B and Color4F
 * pass through Color4B, so scaling and truncation are written once. The conversions that need a
 * complete Color4B or Color4F are defined after the structs, and the named constants come last
 * because their constant evaluation needs those definitions.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <cstdint>

namespace rill {

struct Color4B;
struct Color4F;

/// Red, green and blue, from 0 to 255.
struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r(r), g(g), b(b) {}
    constexpr explicit Color3B(const Color4B& color);
    constexpr explicit Color3B(const Color4F& color);

    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B WHITE, YELLOW, GREEN, BLUE, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

/// Red, green, blue and opacity, from 0 to 255.
struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default colour is therefore fully transparent black, unlike the BLACK constant, whose
    // opacity is 255.
    std::uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color4B(const Color3B& color, std::uint8_t a = 255) : Color4B(color.r, color.g, color.b, a) {}

    /// Truncates, so 0.5 gives 127, and saturates at both ends, so 1.01 gives 255 rather than wrapping round to 1.
    constexpr explicit Color4B(const Color4F& color);

    constexpr bool operator==(const Color4B&) const = default;

    /// Compares each byte with the float's product with 255, truncated, so a float whose product reaches 256 equals
    /// no byte.
    constexpr bool operator==(const Color4F& color) const;

    static const Color4B WHITE, YELLOW, GREEN, BLUE, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

/// Red, green, blue and opacity, from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Color4B supplies the opacity of 255, which becomes 1.
    constexpr explicit Color4F(const Color3B& color) : Color4F(Color4B(color)) {}
    constexpr explicit Color4F(const Color4B& color)
        : Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f) {}

    constexpr bool operator==(const Color4F&) const = default;

    /// Compares as floats.
    constexpr bool operator==(const Color4B& color) const { return *this == Color4F(color); }

    static const Color4F WHITE, YELLOW, GREEN, BLUE, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

constexpr Color4B::Color4B(const Color4F& color)
    : Color4B(saturate<std::uint8_t>(color.r * 255), saturate<std::uint8_t>(color.g * 255),
              saturate<std::uint8_t>(color.b * 255), saturate<std::uint8_t>(color.a * 255)) {}
// Not the mirror of Color4F's comparison. Color4B::ORANGE == Color4F::ORANGE holds, since 0.5 *
// 255 = 127.5 truncates to 127, but with the operands swapped 127 / 255, about 0.498, is compared
// with 0.5 and differs.
constexpr bool Color4B::operator==(const Color4F& color) const {
    const auto matches = [](std::uint8_t byte, float component) {
        // Saturating to 32 bits keeps values above the byte range apart: 1.01 gives 257 and
        // matches nothing, where 8 bits would give 255 and match a full byte.
        return byte == saturate<std::uint32_t>(component * 255);
    };
    return matches(r, color.r) && matches(g, color.g) && matches(b, color.b) && matches(a, color.a);
}
// The opacity is dropped, not multiplied into the colour.
constexpr Color3B::Color3B(const Color4B& color) : Color3B(color.r, color.g, color.b) {}
constexpr Color3B::Color3B(const Color4F& color) : Color3B(Color4B(color)) {}

// A struct is incomplete inside its own body, so the constants are only declared there and get
// their constexpr values here. Being inline, they can sit in a header included by many sources.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// The one-argument constructor makes all of these opaque.
inline constexpr Color4B Color4B::WHITE{Color3B::WHITE};
inline constexpr Color4B Color4B::YELLOW{Color3B::YELLOW};
inline constexpr Color4B Color4B::GREEN{Color3B::GREEN};
inline constexpr Color4B Color4B::BLUE{Color3B::BLUE};
inline constexpr Color4B Color4B::RED{Color3B::RED};
inline constexpr Color4B Color4B::MAGENTA{Color3B::MAGENTA};
inline constexpr Color4B Color4B::BLACK{Color3B::BLACK};
inline constexpr Color4B Color4B::ORANGE{Color3B::ORANGE};
inline constexpr Color4B Color4B::GRAY{Color3B::GRAY};

// Written out rather than converted from the bytes, so GRAY is 0.65 and not 166 / 255, about
// 0.651.
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::YELLOW{1, 1, 0, 1};
inline constexpr Color4F Color4F::GREEN{0, 1, 0, 1};
inline constexpr Color4F Color4F::BLUE{0, 0, 1, 1};
inline constexpr Color4F Color4F::RED{1, 0, 0, 1};
inline constexpr Color4F Color4F::MAGENTA{1, 0, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};
inline constexpr Color4F Color4F::ORANGE{1, 0.5f, 0, 1};
inline constexpr Color4F Color4F::GRAY{0.65f, 0.65f, 0.65f, 1};

} // namespace rill
