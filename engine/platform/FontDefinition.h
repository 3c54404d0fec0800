#pragma once

#include "engine/math/Color.h"
#include "engine/math/Size.h"

#include <cstdint>
#include <string>

namespace rill {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// How a text is to be set in a system font.
struct FontDefinition {
    struct Shadow {
        bool enabled = false;
        Size offset;
        float blur = 0;
        float opacity = 0;
    };

    struct Stroke {
        bool enabled = false;
        Color3B color{0, 0, 0};
        std::uint8_t alpha = 255;
        float size = 0; ///< The width of the line, which is centred on the outline.
    };

    std::string fontName; ///< A font's name, or the path of its file.
    int fontSize = 0;
    TextHAlignment alignment = TextHAlignment::CENTER;
    TextVAlignment vertAlignment = TextVAlignment::TOP;
    Size dimensions; ///< The box to wrap and align in; a side of 0 is unbounded.
    Color3B fontFillColor{255, 255, 255};
    std::uint8_t fontAlpha = 255;
    Shadow shadow; ///< Not part of the rasterised text; a label draws it.
    Stroke stroke;
};

} // namespace rill
