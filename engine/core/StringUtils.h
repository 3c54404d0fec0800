#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace rill::StringUtils {

/// Where formatted text is cut.
inline constexpr std::size_t kMaxFormattedLength = 102400 - 1;

/// Formats as printf does in the "C" locale, whatever the process's locale is. The result ends at the first zero
/// byte, and is empty where the formatter fails or its scratch space of 100 KB cannot be had. For patterns written in
/// the code only, never for translated texts.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// `vsnprintf` in the "C" locale into a buffer of `size` bytes, leaving `arguments` unread.
[[gnu::format(printf, 3, 0)]] int formatInto(char* buffer, std::size_t size, const char* pattern,
                                             std::va_list arguments);

} // namespace rill::StringUtils
