#include "engine/core/Log.h"

#include "engine/core/StringUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>

namespace rill {
namespace {

/// A line is formatted into a block of this size, made for it, with room for its text, a line feed and the formatter's
/// zero.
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
    std::va_list arguments;
    va_start(arguments, format);
    std::size_t size = kBufferSize;
    std::size_t limit = kFormatLimit;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    int length = buffer ? StringUtils::formatInto(buffer.get(), limit, format, arguments) : -1;
    // A formatter that fails is given a block twice as large. One that fails again would fail in any block: its line
    // is dropped, as a line is that no block can be had for.
    if (buffer && length < 0) {
        size *= 2;
        limit = size - (kBufferSize - kFormatLimit);
        buffer.reset(new (std::nothrow) char[size]);
        length = buffer ? StringUtils::formatInto(buffer.get(), limit, format, arguments) : -1;
    }
    va_end(arguments);
    if (length < 0)
        return;
    std::size_t end = std::min(static_cast<std::size_t>(length), limit - 1);
    buffer[end++] = '\n';
    const std::string_view line(buffer.get(), end);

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
