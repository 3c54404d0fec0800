#include "engine/core/Utf.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace rill::StringUtils {
namespace {

struct Range {
    char32_t first;
    char32_t last;

    constexpr bool contains(char32_t c) const { return first <= c && c <= last; }
};

constexpr Range kHighSurrogates{0xD800, 0xDBFF};
constexpr Range kLowSurrogates{0xDC00, 0xDFFF};
constexpr Range kSupplementary{0x10000, 0x10FFFF};

constexpr Range kSpaces[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
                             {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
constexpr Range kCjk[] = {{0x2E80, 0x2FDF}, {0x2FF0, 0x9FBF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}};

/// A UTF-8 sequence. Its place in `kForms` is its number of continuation bytes.
struct Utf8Form {
    unsigned char leadMask;
    unsigned char leadBits;
    Range values;
};

constexpr std::array<Utf8Form, 4> kForms{{
    {0x80, 0x00, {0, 0x7F}},
    {0xE0, 0xC0, {0x80, 0x7FF}},
    {0xF0, 0xE0, {0x800, 0xFFFF}},
    {0xF8, 0xF0, kSupplementary},
}};

bool inAny(std::span<const Range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](Range range) { return range.contains(c); });
}

bool isScalarValue(char32_t c) {
    return c <= kSupplementary.last && !kHighSurrogates.contains(c) && !kLowSurrogates.contains(c);
}

// Each `take` removes the first character from a text that is not empty.

std::optional<char32_t> take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    for (std::size_t tail = 0; tail < kForms.size() && tail < text.size(); ++tail) {
        const Utf8Form& form = kForms[tail];
        if ((lead & form.leadMask) != form.leadBits)
            continue;
        char32_t c = lead ^ form.leadBits;
        for (const char byte : text.substr(1, tail)) {
            if ((byte & 0xC0) != 0x80)
                return std::nullopt;
            c = c << 6 | (byte & 0x3F);
        }
        text.remove_prefix(tail + 1);
        return form.values.contains(c) ? std::optional(c) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<char32_t> take(std::u16string_view& text) {
    const bool paired = text.size() > 1 && kHighSurrogates.contains(text[0]) && kLowSurrogates.contains(text[1]);
    char32_t c = text[0];
    if (paired)
        c = kSupplementary.first + ((c - kHighSurrogates.first) << 10 | (text[1] - kLowSurrogates.first));
    text.remove_prefix(paired ? 2 : 1);
    return c;
}

std::optional<char32_t> take(std::u32string_view& text) {
    const char32_t c = text[0];
    text.remove_prefix(1);
    return c;
}

void append(std::string& text, char32_t c) {
    std::size_t tail = 0;
    while (!kForms[tail].values.contains(c))
        ++tail;
    text += static_cast<char>(kForms[tail].leadBits | c >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (c >> 6 * tail & 0x3F));
}

void append(std::u16string& text, char32_t c) {
    if (kSupplementary.contains(c)) {
        text += static_cast<char16_t>(kHighSurrogates.first + ((c - kSupplementary.first) >> 10));
        c = kLowSurrogates.first + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
}

void append(std::u32string& text, char32_t c) {
    text += c;
}

template <class From, class To>
bool convert(From text, To& out) {
    To result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> c = take(text);
        if (!c || !isScalarValue(*c))
            return false;
        append(result, *c);
    }
    out = std::move(result);
    return true;
}

} // namespace

bool UTF8ToUTF16(std::string_view text, std::u16string& out) {
    return convert(text, out);
}
bool UTF8ToUTF32(std::string_view text, std::u32string& out) {
    return convert(text, out);
}
bool UTF16ToUTF8(std::u16string_view text, std::string& out) {
    return convert(text, out);
}
bool UTF32ToUTF8(std::u32string_view text, std::string& out) {
    return convert(text, out);
}
bool isUnicodeSpace(char32_t character) {
    return inAny(kSpaces, character);
}
bool isCJKUnicode(char32_t character) {
    return inAny(kCjk, character);
}

} // namespace rill::StringUtils
