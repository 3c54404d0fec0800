#include "engine/text/BMFontConfiguration.h"

#include "engine/io/FileUtils.h"

#include <algorithm>
#include <charconv>

namespace rill {
namespace {

constexpr std::string_view kBinarySignature = "BMF";
constexpr std::size_t kBinaryHeaderSize = 4;
constexpr std::size_t kBlockHeaderSize = 5;
constexpr std::size_t kCharacterRecordSize = 20;
constexpr std::size_t kKerningRecordSize = 10;

enum class Block : std::uint8_t { Info = 1, Common, Pages, Characters, Kernings };

/// What follows the first `mark`; empty where there is none.
std::string_view after(std::string_view text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    return at == text.npos ? std::string_view() : text.substr(at + mark.size());
}

template <class Number = int>
Number leadingNumber(std::string_view text) {
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

BMFontPadding parsePadding(std::string_view values) {
    BMFontPadding padding;
    for (int* side : {&padding.top, &padding.right, &padding.bottom, &padding.left}) {
        *side = leadingNumber(values);
        values = after(values, ",");
    }
    return padding;
}

void parseLine(std::string_view line, BMFontConfiguration& font) {
    const auto integer = [line](std::string_view key) { return leadingNumber(after(line, key)); };
    const auto real = [line](std::string_view key) { return leadingNumber<float>(after(line, key)); };
    if (line.starts_with("info face")) {
        font.fontSize = integer(" size=");
        font.padding = parsePadding(after(line, " padding="));
    } else if (line.starts_with("common lineHeight")) {
        font.commonHeight = integer(" lineHeight=");
    } else if (line.starts_with("page id")) {
        const std::string_view quoted = after(line, "\"");
        font.atlasName = quoted.substr(0, quoted.find('"'));
    } else if (line.starts_with("char") && !line.starts_with("chars c")) {
        font.characters.push_back({static_cast<std::uint32_t>(integer(" id=")),
                                   Rect(real(" x="), real(" y="), real(" width="), real(" height=")),
                                   integer(" xoffset="), integer(" yoffset="), integer(" xadvance=")});
    } else if (line.starts_with("kerning first")) {
        font.kernings[{integer(" first="), integer(" second=")}] = integer(" amount=");
    }
}

/// A little-endian number; bytes past the end count as 0.
template <class Number>
Number read(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number) && offset + i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << 8 * i;
    return static_cast<Number>(value);
}

void parseBlock(Block type, std::string_view block, BMFontConfiguration& font) {
    const auto u8 = [&](std::size_t at) { return read<std::uint8_t>(block, at); };
    const auto u16 = [&](std::size_t at) { return read<std::uint16_t>(block, at); };
    const auto s16 = [&](std::size_t at) { return read<std::int16_t>(block, at); };
    const auto u32 = [&](std::size_t at) { return read<std::uint32_t>(block, at); };
    switch (type) {
    case Block::Info:
        font.fontSize = u16(0);
        font.padding = {.left = u8(10), .top = u8(7), .right = u8(8), .bottom = u8(9)};
        break;
    case Block::Common:
        font.commonHeight = u16(0);
        break;
    case Block::Pages:
        font.atlasName = block.substr(0, block.find('\0'));
        break;
    case Block::Characters:
        for (; block.size() >= kCharacterRecordSize; block.remove_prefix(kCharacterRecordSize))
            font.characters.push_back({u32(0), Rect(u16(4), u16(6), u16(8), u16(10)), s16(12), s16(14), s16(16)});
        break;
    case Block::Kernings:
        for (; block.size() >= kKerningRecordSize; block.remove_prefix(kKerningRecordSize))
            font.kernings[{u32(0), u32(4)}] = s16(8);
        break;
    }
}

} // namespace

std::optional<BMFontConfiguration> BMFontConfiguration::parse(std::string_view contents) {
    if (contents.empty() || contents[0] == '\0')
        return std::nullopt;
    BMFontConfiguration font;
    if (contents.starts_with(kBinarySignature)) {
        contents.remove_prefix(std::min(kBinaryHeaderSize, contents.size()));
        while (contents.size() >= kBlockHeaderSize) {
            const std::string_view block = contents.substr(kBlockHeaderSize, read<std::uint32_t>(contents, 1));
            parseBlock(read<Block>(contents, 0), block, font);
            contents.remove_prefix(kBlockHeaderSize + block.size());
        }
    } else {
        for (std::size_t end = 0; (end = contents.find('\n')) != contents.npos; contents.remove_prefix(end + 1))
            parseLine(contents.substr(0, end), font);
    }
    return font;
}

std::optional<BMFontConfiguration> BMFontConfiguration::parseConfigFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();

    std::optional<BMFontConfiguration> font = parse(asText(files->getDataFromFile(path)));
    if (font)
        font->atlasName = files->fullPathFromRelativeFile(font->atlasName, path);
    return font;
}

} // namespace rill
