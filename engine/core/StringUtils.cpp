#include "engine/core/StringUtils.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace rill::StringUtils {

/// A library that sets the process's locale would otherwise turn the decimal point of numbers written into saves and
/// requests into a comma.
int formatInto(char* buffer, std::size_t size, const char* pattern, std::va_list arguments) {
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(kClassic);
    std::va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(buffer, size, pattern, copy);
    va_end(copy);
    uselocale(previous);
    return length;
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    // No scratch buffer of the whole limit: labels format many times a frame. A short text is formatted on the stack,
    // a long one straight into the result, so that a call allocates no more than the text it gives.
    std::array<char, 256> shortText;
    const int length = formatInto(shortText.data(), shortText.size(), pattern, arguments);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < shortText.size())
        return shortText.data();

    std::string text(std::min<std::size_t>(length, kMaxFormattedLength), '\0');
    formatInto(text.data(), text.size() + 1, pattern, arguments);
    text.resize(std::strlen(text.c_str()));
    return text;
}

} // namespace rill::StringUtils
