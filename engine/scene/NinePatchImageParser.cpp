#include "engine/scene/NinePatchImageParser.h"

#include "engine/director/Director.h"
#include "engine/renderer/Image.h"

#include <cstdint>

namespace rill {

namespace {

using Margin = NinePatchImageParser::Margin;

/// Whatever is no pixel of an RGBA image is transparent.
std::uint8_t alphaAt(const Image* image, std::int64_t x, std::int64_t y) {
    if (!image || image->getRenderFormat() != PixelFormat::RGBA8888 || x < 0 || x >= image->getWidth() || y < 0 ||
        y >= image->getHeight())
        return 0;
    return image->getData()[4 * (y * image->getWidth() + x) + 3];
}

/// Finds the first opaque run in `extent` samples and the one beyond them, which ends a run that reaches the edge.
template <class Sample>
Margin scan(float extent, Sample alphaOf) {
    Margin margin;
    std::uint8_t last = alphaOf(0);
    const int samples = saturate<int>(extent);
    for (int i = 1; i <= samples; ++i) {
        const std::uint8_t alpha = alphaOf(i);
        if (alpha == last)
            continue;
        if (alpha == 0)
            return {margin.start, static_cast<float>(i)};
        margin.start = static_cast<float>(i);
        last = alpha;
    }
    return margin;
}

std::int64_t whole(float coordinate) {
    return saturate<int>(coordinate);
}

} // namespace

Margin NinePatchImageParser::parseHorizontalMargin() const {
    return scan(rotated_ ? frame_.size.height : frame_.size.width,
                [this](int i) { return alphaAt(image_, whole(frame_.origin.x) + i, whole(frame_.origin.y)); });
}

Margin NinePatchImageParser::parseVerticalMargin() const {
    // Turned clockwise, a picture has its top row in the last column.
    const std::int64_t x = whole(frame_.origin.x) + (rotated_ ? whole(frame_.size.height) - 1 : 0);
    return scan(rotated_ ? frame_.size.width : frame_.size.height,
                [this, x](int i) { return alphaAt(image_, x, whole(frame_.origin.y) + i); });
}

Rect NinePatchImageParser::parseCapInset() const {
    const Margin row = parseHorizontalMargin();
    const Margin column = parseVerticalMargin();
    const Size runs(row.end - row.start, column.end - column.start);
    const Rect pixels = rotated_ ? Rect({column.end, frame_.size.height - row.end}, {runs.height, runs.width})
                                 : Rect({row.start, column.start}, runs);
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {pixels.origin / scale, pixels.size / scale};
}

} // namespace rill
