/*
 * Checks a birth year and month against today's local date, reading the clock anew in each check
 * that needs it.
 */
#include "game/data/system/AgeUtils.h"

#include "game/base/WallClock.h"

namespace bramfin::AgeUtils {

bool isValidBirthYear(int year) {
    constexpr int kFirstFourDigitYear = 1000;
    return year >= kFirstFourDigitYear && year <= WallClock::localNow().year;
}

bool isValidMonth(int month) {
    return month >= 1 && month <= 12;
}

bool isNotFutureMonth(int year, int month) {
    const LocalTime today = WallClock::localNow();
    return year != today.year || month <= today.month;
}

bool isUnder13(int year, int month) {
    const LocalTime today = WallClock::localNow();
    // In June 2024 this is 2011: a birth in June 2011 still counts as under 13, one in May 2011 no
    // longer.
    const int bornThirteenYearsAgo = today.year - 13;
    return year > bornThirteenYearsAgo || (year == bornThirteenYearsAgo && today.month <= month);
}

} // namespace bramfin::AgeUtils
