/*
 * Finds the stretchable rectangle of a frame by scanning the alpha along two of its edges.
 * parseCapInset runs parseMargin once along a row and once down a column, joins the two runs and
 * converts them from pixels to points. The image is only borrowed, and without one both runs come
 * out empty.
 */
#include "engine/scene/NinePatchImageParser.h"

#include "engine/director/Director.h"
#include "engine/renderer/Image.h"

#include <cstdint>

namespace rill {

namespace {

std::int64_t whole(float coordinate) {
    return saturate<int>(coordinate);
}

} // namespace

std::int64_t NinePatchImageParser::getPixelOriginOffset(Direction direction) const {
    const std::int64_t width = image_ ? image_->getWidth() : 0;
    const std::int64_t x = whole(frame_.origin.x), y = whole(frame_.origin.y);
    // A rotated frame of 30 by 10 at x = 100 covers 10 columns, the last of which is 100 + 10 - 1
    // = 109.
    const std::int64_t column = direction == Direction::Vertical && rotated_ ? x + whole(frame_.size.height) - 1 : x;
    return 4 * (y * width + column);
}

NinePatchImageParser::Margin NinePatchImageParser::parseMargin(Direction direction) const {
    const bool across = direction == Direction::Horizontal;
    // That same frame is scanned 10 pixels across and 30 down.
    const std::int64_t extent = whole(across != rotated_ ? frame_.size.width : frame_.size.height);
    const std::int64_t width = image_ ? image_->getWidth() : 0;
    const std::int64_t height = image_ ? image_->getHeight() : 0;
    const std::int64_t origin = getPixelOriginOffset(direction);
    const std::int64_t step = across ? 4 : 4 * width;
    // What lies outside the pixels, as the sample just past a frame at the picture's edge does, is transparent.
    const auto alphaOf = [&](std::int64_t i) -> std::uint8_t {
        const std::int64_t offset = origin + i * step;
        const std::int64_t pixel = offset / 4;
        // The row test stops a scan across from running on into the next row. Its division is
        // reached only when pixel < width * height, which rules out a width of zero.
        const bool inside = image_ && image_->getRenderFormat() == PixelFormat::RGBA8888 && offset >= 0 &&
                            pixel < width * height && (!across || pixel / width == origin / 4 / width);
        return inside ? image_->getData()[offset + 3] : 0;
    };

    Margin margin;
    std::uint8_t last = alphaOf(0);
    // Alphas 0, 0, 255, 255, 0 give start 2 and end 4. A change between two non-zero alphas moves
    // start as well, so 0, 128, 255, 0 gives 2 and 3.
    for (std::int64_t i = 1; i <= extent; ++i) {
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

NinePatchImageParser::Margin NinePatchImageParser::parseHorizontalMargin() const {
    return parseMargin(Direction::Horizontal);
}

NinePatchImageParser::Margin NinePatchImageParser::parseVerticalMargin() const {
    return parseMargin(Direction::Vertical);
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
