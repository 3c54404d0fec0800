#pragma once

#include "engine/core/Data.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin::Flipbook {

class FlipbookSprite;

/// An affine matrix; its third row is always 0, 0, 1.
struct FlipbookMatrix3 {
    float m00 = 1, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 1, m12 = 0;

    rill::Vec2 apply(rill::Vec2 point) const {
        return {m00 * point.x + m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
    }

    /// The right one applies first.
    friend FlipbookMatrix3 operator*(const FlipbookMatrix3& a, const FlipbookMatrix3& b) {
        const rill::Vec2 origin = a.apply({b.m02, b.m12});
        return {a.m00 * b.m00 + a.m01 * b.m10, a.m00 * b.m01 + a.m01 * b.m11, origin.x,
                a.m10 * b.m00 + a.m11 * b.m10, a.m10 * b.m01 + a.m11 * b.m11, origin.y};
    }
    friend bool operator==(const FlipbookMatrix3&, const FlipbookMatrix3&) = default;
};

/// What an image's texels are multiplied by, from 0 to 255.
struct FlipbookColor {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;

    friend bool operator==(const FlipbookColor&, const FlipbookColor&) = default;
};

struct FlipbookImage {
    std::string name;
    /// In pixels.
    int width = 0;
    int height = 0;
    FlipbookMatrix3 matrix;
    /// Filled in by the cache; null where the picture is missing.
    std::shared_ptr<const FlipbookSprite> sprite;
};

/// An image as one frame places it.
struct FlipbookObject {
    /// Its identity from frame to frame, and its depth: lower numbers lie behind.
    int number = 0;
    /// Always an index of the definition's images.
    int image = 0;
    FlipbookMatrix3 matrix;
    FlipbookColor color;
};

struct FlipbookSection {
    std::string label;
    int firstFrame = 0;
    int lastFrame = 0;
};

class FlipbookFormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A parsed ".flb" file; docs/flipbook.md gives the format. Every frame is kept whole, so playing parses nothing.
struct FlipbookMainDef {
    /// Bytes missing from the end read as zeros. Throws FlipbookFormatError for a file that cannot be played.
    static FlipbookMainDef parse(rill::ByteSpan file);

    /// The first section with that label, or null.
    const FlipbookSection* findSection(std::string_view label) const;

    int frameRate = 0;
    /// The stage, in pixels. Its y axis points down.
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<FlipbookImage> images;
    /// Never empty. Each frame lists its objects by ascending number.
    std::vector<std::vector<FlipbookObject>> frames;
    /// By ascending first frame.
    std::vector<FlipbookSection> sections;
};

} // namespace bramfin::Flipbook
