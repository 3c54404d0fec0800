/*
 * Reads a bitmap font's descriptor into a character table, a kerning table and a few plain fields.
 * The file's bytes go to parseContents, which tells the binary form from the text form by how they
 * start and hands each block or line to a parser. Both parsers store through addFontDef and
 * setKerning and collect the character ids in a set. The tables are uthash tables whose elements
 * are allocated here and freed by the destructor. Parsing does not clear them first, so a second
 * descriptor adds to what the first one left.
 */
#include "engine/text/BMFontConfiguration.h"

#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdio>

namespace rill {
namespace {

constexpr std::string_view kBinarySignature = "BMF";
constexpr std::size_t kBinaryHeaderSize = 4;
// One byte for the type, then four for the length of the data that follows.
constexpr std::size_t kBlockHeaderSize = 5;
// The fields in use end at byte 17; the last two bytes of a record are stepped over.
constexpr std::size_t kCharacterRecordSize = 20;
constexpr std::size_t kKerningRecordSize = 10;

// The values are the type bytes of the binary form, so the order here is part of the format.
enum class Block : std::uint8_t { Info = 1, Common, Pages, Characters, Kernings };

/// Finds the keys of one descriptor line, each from where the one before it was found, as far as they are there.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    /// The text that follows the key, or null where the line lacks it.
    const char* next(std::string_view key) {
        const std::size_t at = line_.find(key, from_);
        if (at == line_.npos)
            return nullptr;
        // Stays at the key just found, and does not move when a key is missing, so later keys can
        // still be found.
        from_ = at;
        return line_.c_str() + at + key.size();
    }

    /// Searches from the start of the line again.
    const char* first(std::string_view key) {
        from_ = 0;
        return next(key);
    }

private:
    // A copy, because sscanf needs terminated text and the view ends in the middle of the
    // contents. Pointers handed out are good only as long as the reader lives.
    std::string line_;
    std::size_t from_ = 0;
};

// The start of the line picks the case, and a line of another kind is ignored. A number that is
// missing or unreadable leaves its target as it was.
void parseLine(std::string_view line, BMFontConfiguration& font, std::set<std::uint32_t>& characterSet) {
    LineReader reader(line);
    if (line.starts_with("info face")) {
        if (const char* size = reader.first("size="))
            std::sscanf(size, "%d", &font.fontSize);
        if (const char* padding = reader.first("padding="))
            std::sscanf(padding, "%d,%d,%d,%d", &font.padding.top, &font.padding.right, &font.padding.bottom,
                        &font.padding.left);
    } else if (line.starts_with("common lineHeight")) {
        if (const char* height = reader.first("lineHeight="))
            std::sscanf(height, "%d", &font.commonHeight);
    } else if (line.starts_with("page id")) {
        // Without an opening quote the name becomes empty; without a closing one it runs to the
        // end of the line.
        const std::size_t quote = line.find('"');
        const std::string_view quoted = quote == line.npos ? std::string_view() : line.substr(quote + 1);
        font.atlasName = quoted.substr(0, quoted.find('"'));
    } else if (line.starts_with("chars c")) {
        // Has to be caught before the shorter "char" below, which would match too: "chars
        // count=95" would add a character with id 0.
        return;
    } else if (line.starts_with("char")) {
        BMFontDef character;
        float x = 0, y = 0, width = 0, height = 0;
        short xOffset = 0, yOffset = 0, xAdvance = 0;
        // The keys are sought in the order they have in the line. In "char id=65 x=10 width=7" the
        // search for "y=" fails and leaves y at 0, and "width=" is then found from "x=" onwards.
        if (const char* at = reader.next("id="))
            std::sscanf(at, "%u", &character.charID);
        if (const char* at = reader.next("x="))
            std::sscanf(at, "%f", &x);
        if (const char* at = reader.next("y="))
            std::sscanf(at, "%f", &y);
        if (const char* at = reader.next("width="))
            std::sscanf(at, "%f", &width);
        if (const char* at = reader.next("height="))
            std::sscanf(at, "%f", &height);
        if (const char* at = reader.next("xoffset="))
            std::sscanf(at, "%hd", &xOffset);
        if (const char* at = reader.next("yoffset="))
            std::sscanf(at, "%hd", &yOffset);
        if (const char* at = reader.next("xadvance="))
            std::sscanf(at, "%hd", &xAdvance);
        character.rect = Rect(x, y, width, height);
        character.xOffset = xOffset;
        character.yOffset = yOffset;
        character.xAdvance = xAdvance;
        font.addFontDef(character);
        characterSet.insert(character.charID);
    } else if (line.starts_with("kerning first")) {
        int first = 0, second = 0, amount = 0;
        if (const char* at = reader.next("first="))
            std::sscanf(at, "%d", &first);
        if (const char* at = reader.next("second="))
            std::sscanf(at, "%d", &second);
        if (const char* at = reader.next("amount="))
            std::sscanf(at, "%d", &amount);
        font.setKerning(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), amount);
    }
}

/// A little-endian number; bytes past the end count as 0.
template <class Number>
Number read(std::string_view bytes, std::size_t offset) {
    // Collected in 32 bits, so Number may have at most four bytes. The cast restores the sign: FE
    // FF gives 0xFFFE, which is -2 as an int16_t.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number) && offset + i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << 8 * i;
    return static_cast<Number>(value);
}

// A type without a case here is ignored, and the caller steps over its data by the length.
void parseBlock(Block type, std::string_view block, BMFontConfiguration& font, std::set<std::uint32_t>& characterSet) {
    const auto u8 = [&](std::size_t at) { return read<std::uint8_t>(block, at); };
    const auto u16 = [&](std::size_t at) { return read<std::uint16_t>(block, at); };
    const auto s16 = [&](std::size_t at) { return read<std::int16_t>(block, at); };
    const auto u32 = [&](std::size_t at) { return read<std::uint32_t>(block, at); };
    switch (type) {
    case Block::Info:
        font.fontSize = u16(0);
        // The bytes run top, right, bottom, left from offset 7, but designated initializers must
        // follow the order of the struct's members.
        font.padding = {.left = u8(10), .top = u8(7), .right = u8(8), .bottom = u8(9)};
        break;
    case Block::Common:
        font.commonHeight = u16(0);
        break;
    case Block::Pages:
        font.atlasName = block.substr(0, block.find('\0'));
        break;
    case Block::Characters:
        // The readers hold `block` by reference, so cutting off a record moves their offset 0 to
        // the next one. An incomplete record at the end is dropped: 50 bytes give two characters.
        for (; block.size() >= kCharacterRecordSize; block.remove_prefix(kCharacterRecordSize)) {
            font.addFontDef({u32(0), Rect(u16(4), u16(6), u16(8), u16(10)), s16(12), s16(14), s16(16)});
            characterSet.insert(u32(0));
        }
        break;
    case Block::Kernings:
        for (; block.size() >= kKerningRecordSize; block.remove_prefix(kKerningRecordSize))
            font.setKerning(u32(0), u32(4), s16(8));
        break;
    }
}

} // namespace

BMFontConfiguration::~BMFontConfiguration() {
    BMFontDefHashElement* fontDef = nullptr;
    BMFontDefHashElement* nextFontDef = nullptr;
    // HASH_ITER notes the next element in advance, so the current one may go. It must leave the
    // table before it is deleted, as unlinking uses the handle inside it.
    HASH_ITER(hh, fontDefDictionary, fontDef, nextFontDef) {
        HASH_DEL(fontDefDictionary, fontDef);
        delete fontDef;
    }
    BMFontKerningHashElement* pair = nullptr;
    BMFontKerningHashElement* nextPair = nullptr;
    HASH_ITER(hh, kerningDictionary, pair, nextPair) {
        HASH_DEL(kerningDictionary, pair);
        delete pair;
    }
}

// A repeated id overwrites the data in the existing element, which keeps its first place in the
// walk.
void BMFontConfiguration::addFontDef(const BMFontDef& fontDef) {
    BMFontDefHashElement* element = nullptr;
    std::uint32_t key = fontDef.charID;
    HASH_FIND(hh, fontDefDictionary, &key, sizeof(key), element);
    if (!element) {
        element = new BMFontDefHashElement{.key = key};
        // Here `key` names the element's field, not the local variable. The table refers to the
        // key inside the element, so it must not change while it is in there.
        HASH_ADD(hh, fontDefDictionary, key, sizeof(element->key), element);
    }
    element->fontDef = fontDef;
}

namespace {

// The whole ids: cut to 16 bits, a pair of characters beyond them would stand for another pair, as the characters
// themselves would (see FontFNT::createFontAtlas).
std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    // Widened before the shift, which would be undefined on 32 bits. The order counts: 65 then 86
    // gives 0x0000004100000056, a different key from 86 then 65.
    return std::uint64_t{first} << 32 | second;
}

} // namespace

void BMFontConfiguration::setKerning(std::uint32_t first, std::uint32_t second, int amount) {
    BMFontKerningHashElement* element = nullptr;
    std::uint64_t key = pairKey(first, second);
    HASH_FIND(hh, kerningDictionary, &key, sizeof(key), element);
    if (!element) {
        element = new BMFontKerningHashElement{.key = key};
        HASH_ADD(hh, kerningDictionary, key, sizeof(element->key), element);
    }
    element->amount = amount;
}

int BMFontConfiguration::kerningFor(std::uint32_t first, std::uint32_t second) const {
    BMFontKerningHashElement* element = nullptr;
    std::uint64_t key = pairKey(first, second);
    HASH_FIND(hh, kerningDictionary, &key, sizeof(key), element);
    return element ? element->amount : 0;
}

unsigned int BMFontConfiguration::fontDefCount() const {
    // An empty table is a null pointer, which uthash counts as 0.
    return HASH_COUNT(fontDefDictionary);
}

unsigned int BMFontConfiguration::kerningCount() const {
    return HASH_COUNT(kerningDictionary);
}

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
    return make<BMFontConfiguration>(&BMFontConfiguration::initWithFntFile, fntFile);
}

bool BMFontConfiguration::initWithFntFile(const std::string& fntFile) {
    characterSet = parseConfigFile(fntFile);
    return characterSet != nullptr;
}

std::unique_ptr<std::set<std::uint32_t>> BMFontConfiguration::parseContents(std::string_view contents) {
    if (contents.empty() || contents[0] == '\0')
        return nullptr;
    auto characterSet = std::make_unique<std::set<std::uint32_t>>();
    if (contents.starts_with(kBinarySignature)) {
        // Contents of just the three signature bytes are shorter than the header, hence the
        // minimum.
        contents.remove_prefix(std::min(kBinaryHeaderSize, contents.size()));
        while (contents.size() >= kBlockHeaderSize) {
            // substr cuts a length that is too large down to what is left, so the step below
            // cannot pass the end. With 12 bytes left and a length of 100, the block has 7 bytes
            // and the loop ends after it.
            const std::string_view block = contents.substr(kBlockHeaderSize, read<std::uint32_t>(contents, 1));
            parseBlock(read<Block>(contents, 0), block, *this, *characterSet);
            contents.remove_prefix(kBlockHeaderSize + block.size());
        }
    } else {
        for (std::size_t end = 0; (end = contents.find('\n')) != contents.npos; contents.remove_prefix(end + 1))
            parseLine(contents.substr(0, end), *this, *characterSet);
    }
    return characterSet;
}

std::unique_ptr<std::set<std::uint32_t>> BMFontConfiguration::parseConfigFile(const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    auto characterSet = parseContents(asText(files->getDataFromFile(fntFile)));
    // The descriptor names its page relative to itself. This waits for a successful parse, which
    // sets the name.
    if (characterSet)
        atlasName = files->fullPathFromRelativeFile(atlasName, fntFile);
    return characterSet;
}

} // namespace rill
