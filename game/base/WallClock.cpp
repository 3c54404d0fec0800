#include "game/base/WallClock.h"

#include <ctime>
#include <optional>

namespace bramfin::WallClock {
namespace {

std::optional<UnixTime> stoppedAt;
std::int64_t offset = 0;

} // namespace

UnixTime now() {
    return (stoppedAt ? *stoppedAt : std::time(nullptr)) + offset;
}

LocalTime toLocal(UnixTime time) {
    const std::time_t moment = time;
    std::tm parts{};
    localtime_r(&moment, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

LocalTime localNow() {
    return toLocal(now());
}

void set(UnixTime time) {
    stoppedAt = time;
    offset = 0;
}

void advance(std::int64_t seconds) {
    offset += seconds;
}

void useSystemClock() {
    stoppedAt.reset();
    offset = 0;
}

} // namespace bramfin::WallClock
