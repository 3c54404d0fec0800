#pragma once

#include "engine/platform/FontDefinition.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace rill {

/// Text as RGBA8888 pixels with premultiplied alpha, the top row first. No pixels means that nothing could be set.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Sets text in the system's fonts.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    virtual TextBitmap rasterize(std::string_view text, const FontDefinition& definition) = 0;
};

} // namespace rill
