#pragma once

#include <string>
#include <string_view>

/// Conversion between the Unicode encodings. Each is strict: for malformed input (an overlong or truncated sequence,
/// a stray surrogate, a value past U+10FFFF) it answers false and leaves `out` as it was.
namespace rill::StringUtils {

/// How a conversion ended, in the order of these numbers.
enum class ConversionResult {
    Complete = 0,
    /// The text ends inside a sequence.
    SourceExhausted = 1,
    /// The output has no room for the next character.
    TargetExhausted = 2,
    /// A sequence that is not well-formed UTF-8, or a character that the mode refuses.
    SourceIllegal = 3,
};

/// Whether a surrogate or a value past U+10FFFF is refused or becomes U+FFFD.
enum class ConversionMode { Strict, Lenient };

/// Converts UTF-8 into UTF-16 units for as long as the text and the room last; every UTF-8 reader of the engine reads
/// through it. `source` and `target` are moved past what was converted, so the sequence that stopped the
/// conversion is the one at `source`.
ConversionResult convertUTF8ToUTF16(const char*& source, const char* sourceEnd, char16_t*& target, char16_t* targetEnd,
                                    ConversionMode mode);

bool UTF8ToUTF16(std::string_view text, std::u16string& out);
bool UTF8ToUTF32(std::string_view text, std::u32string& out);
bool UTF16ToUTF8(std::u16string_view text, std::string& out);
bool UTF32ToUTF8(std::u32string_view text, std::string& out);

// The two sets below lie within U+FFFF. They take a whole character, as the layouts that ask work on characters:
// one past U+FFFF cut to a unit would fall into them.

/// U+0009 to U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool isUnicodeSpace(char32_t character);

/// Chinese, Japanese and Korean, so that a line may break on either side of it: U+2E80 to U+2FDF, U+2FF0 to U+9FBF,
/// U+AC00 to U+D7AF, U+F900 to U+FAFF, U+FE30 to U+FE4F.
bool isCJKUnicode(char32_t character);

} // namespace rill::StringUtils
