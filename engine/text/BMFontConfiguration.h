#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rill {

/// One character of a bitmap font, in pixels of its page.
struct BMFontDef {
    std::uint32_t charID = 0;
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

struct BMFontPadding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// What a bitmap font's ".fnt" descriptor says.
struct BMFontConfiguration {
    /// Reads the text or the binary form. A missing value is 0, and a truncated block is read as far as it goes.
    static std::optional<BMFontConfiguration> parse(std::string_view contents);

    /// Reads a file, and makes `atlasName` a full path.
    static std::optional<BMFontConfiguration> parseConfigFile(const std::string& path);

    int fontSize = 0;
    int commonHeight = 0;
    BMFontPadding padding;
    /// The page image.
    std::string atlasName;
    std::vector<BMFontDef> characters;
    /// By the whole ids of both characters: a pair with an id beyond 16 bits stays apart, as its character does,
    /// rather than standing in for the pair of the ids' low bits.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kernings;
};

} // namespace rill
