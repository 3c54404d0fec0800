#include "game/base/WallClock.h"

#include <atomic>
#include <ctime>

namespace bramfin::WallClock {
namespace {

std::atomic<bool> isStopped = false;
/// From the system's time, or from 0 while the clock is stopped.
std::atomic<std::int64_t> offset = 0;

} // namespace

UnixTime now() {
    return (isStopped ? 0 : std::time(nullptr)) + offset;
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
    isStopped = true;
    offset = time;
}

void advance(std::int64_t seconds) {
    offset += seconds;
}

void useSystemClock() {
    isStopped = false;
    offset = 0;
}

} // namespace bramfin::WallClock
