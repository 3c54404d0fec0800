#pragma once

#include "engine/math/Rect.h"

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

    NinePatchImageParser() = default;
    /// `frame` is in pixels, with its unrotated size. The image must outlive the parser.
    NinePatchImageParser(const Image* image, const Rect& frame, bool rotated)
        : image_(image), frame_(frame), rotated_(rotated) {}
    void setSpriteFrameInfo(const Image* image, const Rect& frame, bool rotated) { *this = {image, frame, rotated}; }

    /// The stretchable rectangle, in points from the top left corner.
    Rect parseCapInset() const;
    Margin parseHorizontalMargin() const;
    Margin parseVerticalMargin() const;

private:
    const Image* image_ = nullptr;
    Rect frame_;
    bool rotated_ = false;
};

} // namespace rill
