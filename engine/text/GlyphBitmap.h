#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rill {

/// The picture of one glyph, top row first. All measures are in pixels.
struct GlyphBitmap {
    /// From the pen to the left edge.
    int left = 0;
    /// From the baseline up to the top edge.
    int top = 0;
    int width = 0;
    int height = 0;
    /// 1 for coverage or distance; 2 for the outline's coverage followed by the glyph's.
    int channels = 1;
    int xAdvance = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width < 1 || height < 1; }
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
};

} // namespace rill
