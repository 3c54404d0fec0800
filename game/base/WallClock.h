#pragma once

#include <cstdint>

namespace bramfin {

/// Seconds since the start of 1970, UTC, in 64 bits, so that moments after January 2038 are held and stored too.
using UnixTime = std::int64_t;

/// A moment in the device's time zone. Month and day count from 1.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The game's one wall clock. It follows the system's until a test or a tool takes it over. Any thread may
/// read it.
namespace WallClock {

UnixTime now();
/// The same clock to the microsecond.
std::int64_t nowMicroseconds();
LocalTime toLocal(UnixTime time);
LocalTime localNow();

/// Stops the clock at a moment; from then on only set() and advance() move it.
void set(UnixTime time);

/// Moves the clock, running or stopped, by some seconds in either direction.
void advance(std::int64_t seconds);
void advanceMicroseconds(std::int64_t microseconds);

void useSystemClock();

} // namespace WallClock
} // namespace bramfin
