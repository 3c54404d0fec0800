#pragma once

#include "engine/platform/TextRasterizer.h"
#include "engine/platform/desktop/SystemFonts.h"

#include <optional>

namespace rill {

/// Sets text with FreeType, taking each character that the font lacks from another installed one.
class SystemText : public TextRasterizer {
public:
    TextBitmap rasterize(std::string_view text, const FontDefinition& definition) override;

private:
    std::optional<SystemFonts> fonts_; ///< Listing the installed fonts is slow, so it waits for the first text.
};

} // namespace rill
