#include "engine/core/StringUtils.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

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
    constexpr std::size_t kScratchSize = kMaxFormattedLength + 1;
    const std::unique_ptr<char[]> scratch(new (std::nothrow) char[kScratchSize]);
    if (!scratch || formatInto(scratch.get(), kScratchSize, pattern, arguments) < 0)
        return {};
    return scratch.get();
}

} // namespace rill::StringUtils
