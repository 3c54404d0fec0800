#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rill {

/// One character of a bitmap font, in pixels of its page.
struct BMFontDef {
    std::uint32_t charID = 0;
    Rect rect;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::int16_t xAdvance = 0;
};

struct BMFontPadding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// What a bitmap font's ".fnt" descriptor says, in its text or its binary form.
class BMFontConfiguration : public Ref {
public:
    /// Null where the file is unreadable, empty or no descriptor.
    static BMFontConfiguration* create(const std::string& fntFile);

    ~BMFontConfiguration() override = default;
    bool initWithFntFile(const std::string& fntFile);

    /// Reads the file into this configuration, making `atlasName` a full path, and gives the ids of its characters;
    /// null where there is no descriptor.
    std::unique_ptr<std::set<std::uint32_t>> parseConfigFile(const std::string& fntFile);
    /// The same from the file's contents. A missing value is 0, and a truncated block is read as far as it goes.
    std::unique_ptr<std::set<std::uint32_t>> parseContents(std::string_view contents);

    /// In the order the descriptor gives them.
    std::vector<BMFontDef> fontDefDictionary;
    int commonHeight = 0;
    BMFontPadding padding;
    /// The page image.
    std::string atlasName;
    /// By the whole ids of both characters: a pair with an id beyond 16 bits stays apart, as its character does,
    /// rather than standing in for the pair of the ids' low bits.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kerningDictionary;
    std::unique_ptr<std::set<std::uint32_t>> characterSet;
    int fontSize = 0;
};

} // namespace rill
