#pragma once

#include <string>
#include <string_view>

namespace bramfin::TextUtil {

/// Every occurrence is replaced, literally, and what was put in is not looked at again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Data files write a line break as a backslash and "n".
inline std::string convertNewlines(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

/// These put in a number that has been formatted already.
inline std::string replaceIntPlaceholder(std::string_view text, std::string_view number) {
    return replaceAll(text, "%d", number);
}

inline std::string replaceLongPlaceholder(std::string_view text, std::string_view number) {
    return replaceAll(text, "%llu", number);
}

} // namespace bramfin::TextUtil
