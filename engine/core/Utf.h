#pragma once

#include <string>
#include <string_view>

/// Conversion between the Unicode encodings. Each is strict: for malformed input (an overlong or truncated sequence,
/// a stray surrogate, a value past U+10FFFF) it answers false and leaves `out` as it was.
namespace rill::StringUtils {

bool UTF8ToUTF16(std::string_view text, std::u16string& out);
bool UTF8ToUTF32(std::string_view text, std::u32string& out);
bool UTF16ToUTF8(std::u16string_view text, std::string& out);
bool UTF32ToUTF8(std::u32string_view text, std::string& out);

/// Whether the character has Unicode's White_Space property.
bool isUnicodeSpace(char32_t character);

/// Whether the character is Chinese, Japanese or Korean, so that a line may break on either side of it.
bool isCJKUnicode(char32_t character);

} // namespace rill::StringUtils
