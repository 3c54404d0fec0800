#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rill::web {

/// The coverage of one glyph, top row first. All measures are in pixels.
struct GlyphBitmap {
    /// From the pen to the left edge.
    int left = 0;
    /// From the baseline up to the top edge.
    int top = 0;
    int width = 0;
    int height = 0;
    int xAdvance = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width < 1 || height < 1; }
    const std::uint8_t* row(int y) const { return &pixels[static_cast<std::size_t>(y) * width]; }
};

} // namespace rill::web
