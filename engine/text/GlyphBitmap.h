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
    /// The picture, where the glyph owns it.
    std::vector<std::uint8_t> pixels;
    /// Otherwise the picture is the font's, and lasts only until the font renders its next glyph: rows `pitch` bytes
    /// apart.
    const std::uint8_t* borrowed = nullptr;
    int pitch = 0;

    bool empty() const { return width < 1 || height < 1; }
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
    const std::uint8_t* row(int y) const {
        return borrowed ? borrowed + static_cast<std::ptrdiff_t>(y) * pitch : &pixels[offsetOf(0, y)];
    }

    /// The same glyph with a picture of its own, to be kept.
    GlyphBitmap owned() const {
        GlyphBitmap copy = *this;
        if (!borrowed)
            return copy;
        copy.borrowed = nullptr;
        copy.pitch = 0;
        for (int y = 0; y < height; ++y)
            copy.pixels.insert(copy.pixels.end(), row(y), row(y) + width * channels);
        return copy;
    }
};

} // namespace rill
