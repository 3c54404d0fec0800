#pragma once

#include <cstddef>
#include <string_view>

namespace bramfin {

/// A text log in the writable folder. A full one becomes NAME.old, so no more than two are ever kept.
/// A line that cannot be written is lost without a word.
struct CappedLog {
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    /// Adds one line, after the time.
    void write(std::string_view line) const;

    std::string_view fileName;
};

/// What would go to an analytics service and to a crash reporter. Nothing leaves the machine.
inline constexpr CappedLog kAnalyticsLog{"analytics.log"};
inline constexpr CappedLog kCrashLog{"crash.log"};

} // namespace bramfin
