/*
 * Keeps the game's time as a base plus an adjustment: the base is the system's clock while running
 * and 0 while stopped, and the adjustment is whole seconds plus leftover microseconds. Moving the
 * clock changes only the adjustment, so it works the same way in both states.
 */
#include "game/base/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace bramfin::WallClock {
namespace {

std::atomic<bool> isStopped = false;
/// From the system's time, or from 0 while the clock is stopped.
std::atomic<std::int64_t> offset = 0;
/// Further microseconds, from 0 up to a second.
std::atomic<std::int64_t> microseconds = 0;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

} // namespace

UnixTime now() {
    return (isStopped ? 0 : std::time(nullptr)) + offset;
}

std::int64_t nowMicroseconds() {
    using namespace std::chrono;
    const std::int64_t system =
        isStopped ? 0 : duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
    return system + offset * kMicrosecondsPerSecond + microseconds;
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
    // With a base of 0, the offset is the time itself.
    offset = time;
    microseconds = 0;
}

void advance(std::int64_t seconds) {
    offset += seconds;
}

void advanceMicroseconds(std::int64_t amount) {
    const std::int64_t total = microseconds + amount;
    // Rounds down, since plain division rounds towards zero and would leave a negative remainder:
    // a total of -300 carries -1 and leaves 999700.
    const std::int64_t carried =
        total >= 0 ? total / kMicrosecondsPerSecond : -((-total - 1) / kMicrosecondsPerSecond) - 1;
    offset += carried;
    microseconds = total - carried * kMicrosecondsPerSecond;
}

void useSystemClock() {
    isStopped = false;
    offset = 0;
    microseconds = 0;
}

} // namespace bramfin::WallClock
