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

constexpr std::size_t kMaxLineLength = 16380;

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
    std::string line = StringUtils::formatList(format, arguments);
    va_end(arguments);
    line.resize(std::min(line.size(), kMaxLineLength));
    line += '\n';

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
