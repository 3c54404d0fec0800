/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and sorts characters into spaces and CJK. UTF-8
 * to UTF-16 runs through the pointer loop of `convertUTF8ToUTF16`; the other conversions share
 * `convert`, which takes one character at a time off the source and appends it to the result. Both
 * paths decode UTF-8 with `readSequence`. The string functions write `out` only on success, so a
 * failed conversion leaves it as it was.
 */
#include "engine/core/Utf.h"

#include <algorithm>
#include <array>
#include <iterator>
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

// Both ends of a range belong to it. The no-break space 0xA0 counts as a space, the zero-width
// space 0x200B does not.
constexpr Range kSpaces[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
                             {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
// Takes in kana and Hangul syllables as well as ideographs, but nothing above 0xFFFF: 0x20000 is
// not matched. 0x3000 is in both tables.
constexpr Range kCjk[] = {{0x2E80, 0x2FDF}, {0x2FF0, 0x9FBF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}};

bool inAny(std::span<const Range> ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](Range range) { return range.contains(c); });
}

// UTF-16 and UTF-32 input can carry lone surrogates, and UTF-32 also values that are too large;
// this is what stops them in `convert`.
bool isScalarValue(char32_t c) {
    return c <= kSupplementary.last && !kHighSurrogates.contains(c) && !kLowSurrogates.contains(c);
}

// Each `take` removes the first character from a text that is not empty.

constexpr char32_t kReplacement = 0xFFFD;

/// Continuation bytes that the lead byte announces, five at most; those past three are never well-formed.
std::size_t continuationsAfter(unsigned char lead) {
    // The count of table entries not above the lead is the answer: 0xE2 passes 0xC0 and 0xE0,
    // which gives 2. A stray continuation byte such as 0x80 gives 0, and `isWellFormed` then turns
    // it down.
    constexpr unsigned char kLeads[] = {0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    return static_cast<std::size_t>(std::upper_bound(std::begin(kLeads), std::end(kLeads), lead) - std::begin(kLeads));
}

/// Well-formed UTF-8 as the Unicode Standard defines it, which rules out overlong forms, surrogates and values past
/// U+10FFFF.
bool isWellFormed(const unsigned char* bytes, std::size_t continuations) {
    // Reads up to `bytes[continuations]`, so the caller has to check the length first.
    const unsigned char lead = bytes[0];
    if (continuations == 0)
        return lead < 0x80;
    // 0xC0 and 0xC1 could only start overlong forms of values below 0x80.
    if (continuations > 3 || lead < 0xC2 || lead > 0xF4)
        return false;
    for (std::size_t i = 1; i <= continuations; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return false;
    }
    // These four leads narrow the second byte: below 0xA0 after 0xE0 and below 0x90 after 0xF0 the
    // form is overlong, above 0x9F after 0xED it is a surrogate, and above 0x8F after 0xF4 it is
    // past 0x10FFFF.
    switch (lead) {
    case 0xE0:
        return bytes[1] >= 0xA0;
    case 0xED:
        return bytes[1] <= 0x9F;
    case 0xF0:
        return bytes[1] >= 0x90;
    case 0xF4:
        return bytes[1] <= 0x8F;
    default:
        return true;
    }
}

/// Reads the sequence at `source` without consuming it; `length` is its byte count.
ConversionResult readSequence(const char* source, const char* sourceEnd, char32_t& c, std::size_t& length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const std::size_t continuations = continuationsAfter(bytes[0]);
    // Goes by the announced length alone, before any byte is judged, so a final 0xFF is reported
    // as exhausted, not as illegal.
    if (static_cast<std::size_t>(sourceEnd - source) <= continuations)
        return ConversionResult::SourceExhausted;
    if (!isWellFormed(bytes, continuations))
        return ConversionResult::SourceIllegal;
    constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    // At most three continuations are left here, so the index fits. 0xE2 0x82 0xAC starts as 0x2,
    // becomes 0x82 and ends as 0x20AC.
    c = bytes[0] & kLeadBits[continuations];
    for (std::size_t i = 1; i <= continuations; ++i)
        c = c << 6 | (bytes[i] & 0x3F);
    length = continuations + 1;
    return ConversionResult::Complete;
}

std::optional<char32_t> take(std::string_view& text) {
    char32_t c = 0;
    std::size_t length = 0;
    if (readSequence(text.data(), text.data() + text.size(), c, length) != ConversionResult::Complete)
        return std::nullopt;
    text.remove_prefix(length);
    return c;
}

std::optional<char32_t> take(std::u16string_view& text) {
    const bool paired = text.size() > 1 && kHighSurrogates.contains(text[0]) && kLowSurrogates.contains(text[1]);
    char32_t c = text[0];
    // 0xD83D 0xDE00 gives 0x3D << 10 | 0x200, or 0xF600, and with 0x10000 added 0x1F600. An
    // unpaired surrogate is passed on unchanged for `convert` to refuse.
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
    constexpr char32_t kLargest[] = {0x7F, 0x7FF, 0xFFFF};
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // `tail` is the number of continuation bytes. For 0x20AC it is 2: the lead is 0xE0 | 0x2, then
    // six bits at a time follow as 0x82 and 0xAC. Values past 0x10FFFF must be kept out
    // beforehand.
    std::size_t tail = 0;
    while (tail < std::size(kLargest) && c > kLargest[tail])
        ++tail;
    text += static_cast<char>(kLeads[tail] | c >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (c >> 6 * tail & 0x3F));
}

void append(std::u32string& text, char32_t c) {
    text += c;
}

template <class From, class To>
bool convert(From text, To& out) {
    To result;
    // Only a first guess: UTF-8 output can need more bytes than the source has units, and the
    // string then grows.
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

// Both pointers move only past whole characters. On an early return, `source` is at the first
// character not converted and `target` just after the last unit written.
ConversionResult convertUTF8ToUTF16(const char*& source, const char* sourceEnd, char16_t*& target, char16_t* targetEnd,
                                    ConversionMode mode) {
    while (source < sourceEnd) {
        char32_t c = 0;
        std::size_t length = 0;
        if (const ConversionResult result = readSequence(source, sourceEnd, c, length);
            result != ConversionResult::Complete)
            return result;
        if (target >= targetEnd)
            return ConversionResult::TargetExhausted;
        if (!isScalarValue(c)) {
            if (mode == ConversionMode::Strict)
                return ConversionResult::SourceIllegal;
            c = kReplacement;
        }
        if (kSupplementary.contains(c)) {
            // Room for both halves is checked before either is written, so a pair is never split.
            if (targetEnd - target < 2)
                return ConversionResult::TargetExhausted;
            *target++ = static_cast<char16_t>(kHighSurrogates.first + ((c - kSupplementary.first) >> 10));
            // 0x10000 has no bits in the low ten, so it need not be subtracted here: 0x1F600 gives
            // 0x200, hence 0xDE00.
            c = kLowSurrogates.first + (c & 0x3FF);
        }
        *target++ = static_cast<char16_t>(c);
        source += length;
    }
    return ConversionResult::Complete;
}

bool UTF8ToUTF16(std::string_view text, std::u16string& out) {
    if (text.empty()) {
        out.clear();
        return true;
    }
    // More than enough room, since no sequence gives more units than it has bytes; four bytes make
    // two units. The surplus is cut off after the conversion.
    std::u16string working(text.size() * 2, u'\0');
    const char* source = text.data();
    char16_t* target = working.data();
    if (convertUTF8ToUTF16(source, text.data() + text.size(), target, working.data() + working.size(),
                           ConversionMode::Strict) != ConversionResult::Complete)
        return false;
    working.resize(static_cast<std::size_t>(target - working.data()));
    out = std::move(working);
    return true;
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
