#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace bramfin {

/// The schedule of a power label that counts up in time with the gauge.
inline constexpr std::string_view kPowerCountKey = "ScheduleNameLabelAnim";

/// What such a label shows `elapsed` seconds into a count of `upDiff` over `duration` from `base`. At the end it holds
/// base + upDiff: the gauge stores its step when its own fill has ended, which may be a frame later, and the stored
/// power is shown from then on.
inline std::uint64_t countedPower(std::uint64_t base, double elapsed, double duration, std::uint64_t upDiff) {
    const double share = duration > 0 ? std::min(elapsed / duration, 1.0) : 1.0;
    return base + static_cast<std::uint64_t>(share * static_cast<double>(upDiff));
}

} // namespace bramfin
