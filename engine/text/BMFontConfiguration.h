#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include <uthash.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace rill {

/// One character of a bitmap font, in pixels of its page.
struct BMFontDef {
    std::uint32_t charID = 0;
    Rect rect;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::int16_t xAdvance = 0;
};

/// An entry of the characters' hash table.
struct BMFontDefHashElement {
    std::uint32_t key = 0;
    BMFontDef fontDef;
    UT_hash_handle hh;
};

/// An entry of the kerning pairs' hash table: the first id in the high 32 bits of the key, the second in the low.
struct BMFontKerningHashElement {
    std::uint64_t key = 0;
    int amount = 0;
    UT_hash_handle hh;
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

    BMFontConfiguration() = default;
    BMFontConfiguration(const BMFontConfiguration&) = delete;
    BMFontConfiguration& operator=(const BMFontConfiguration&) = delete;
    ~BMFontConfiguration() override;
    bool initWithFntFile(const std::string& fntFile);

    /// Reads the file into this configuration, making `atlasName` a full path, and gives the ids of its characters;
    /// null where there is no descriptor.
    std::unique_ptr<std::set<std::uint32_t>> parseConfigFile(const std::string& fntFile);
    /// The same from the file's contents. A missing value is 0, and a truncated block is read as far as it goes.
    std::unique_ptr<std::set<std::uint32_t>> parseContents(std::string_view contents);

    /// Adds a character; a second one with the same id takes the place of the first.
    void addFontDef(const BMFontDef& fontDef);
    /// Sets the amount of a pair, in place of any earlier one.
    void setKerning(std::uint32_t first, std::uint32_t second, int amount);
    /// The amount of a pair, 0 where it has none.
    int kerningFor(std::uint32_t first, std::uint32_t second) const;
    /// How many characters and kerning pairs the tables hold.
    unsigned int fontDefCount() const;
    unsigned int kerningCount() const;

    /// By id; walking it follows the order the descriptor gives the characters.
    BMFontDefHashElement* fontDefDictionary = nullptr;
    int commonHeight = 0;
    BMFontPadding padding;
    /// The page image.
    std::string atlasName;
    /// By the whole ids of both characters: a pair with an id beyond 16 bits stays apart, as its character does,
    /// rather than standing in for the pair of the ids' low bits.
    BMFontKerningHashElement* kerningDictionary = nullptr;
    std::unique_ptr<std::set<std::uint32_t>> characterSet;
    int fontSize = 0;
};

} // namespace rill
