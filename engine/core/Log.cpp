#include "engine/core/Log.h"

#include "engine/core/StringUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace rill {
namespace {

/// A line is formatted into a block of this size, with room for its text, a line feed and the formatter's zero.
constexpr std::size_t kBufferSize = 16384;
constexpr std::size_t kFormatLimit = 16381;

/// Keeps the lines of several threads whole, and the observer from being replaced while a line is handed to it.
std::mutex outputLock;

/// Never destroyed, since destructors of other statics may still log.
std::function<void(std::string_view)>& observerSlot() {
    static auto* const observer = std::make_unique<std::function<void(std::string_view)>>().release();
    return *observer;
}

} // namespace

void log(const char* format, ...) {
    // The block is on the stack of the thread that logs, so that a line costs no allocation.
    char buffer[kBufferSize];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = StringUtils::formatInto(buffer, kFormatLimit, format, arguments);
    va_end(arguments);
    // A formatter that fails would fail again in a larger block, so its line is dropped at once rather than retried.
    if (length < 0)
        return;
    std::size_t size = std::min(static_cast<std::size_t>(length), kFormatLimit - 1);
    buffer[size++] = '\n';
    const std::string_view line(buffer, size);

    const std::lock_guard lock(outputLock);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    if (const auto& observer = observerSlot())
        observer(line);
}

void setLogObserver(std::function<void(std::string_view)> observer) {
    const std::lock_guard lock(outputLock);
    observerSlot() = std::move(observer);
}

} // namespace rill
