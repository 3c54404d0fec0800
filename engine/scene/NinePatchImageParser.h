#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <string_view>

namespace rill {

class Image;

/// Reads which part of a picture may be stretched from the opaque runs in its top row and left column.
class NinePatchImageParser {
public:
    /// Pixels along one edge: from `start` up to, but without, `end`.
    struct Margin {
        float start = 0;
        float end = 0;
    };

    static bool isNinePatchImage(std::string_view name) { return name.size() > 6 && name.ends_with(".9.png"); }

    enum class Direction { Horizontal, Vertical };

    NinePatchImageParser() = default;
    /// `frame` is in pixels, with its unrotated size. The image must outlive the parser.
    NinePatchImageParser(const Image* image, const Rect& frame, bool rotated)
        : image_(image), frame_(frame), rotated_(rotated) {}
    virtual ~NinePatchImageParser() = default;

    void setSpriteFrameInfo(const Image* image, const Rect& frame, bool rotated) {
        image_ = image;
        frame_ = frame;
        rotated_ = rotated;
    }

    /// The stretchable rectangle, in points from the top left corner.
    Rect parseCapInset() const;
    Margin parseHorizontalMargin() const;
    Margin parseVerticalMargin() const;

private:
    /// Where the scan in that direction starts, in bytes into the pixels. Turned clockwise, a picture has its top row
    /// in the last column of its region.
    std::int64_t getPixelOriginOffset(Direction direction) const;
    Margin parseMargin(Direction direction) const;

    const Image* image_ = nullptr;
    Rect frame_;
    bool rotated_ = false;
};

} // namespace rill
