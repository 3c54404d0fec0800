#pragma once

/// The rules for a date of birth, by today's local date. Months count from 1.
namespace bramfin::AgeUtils {

bool isValidBirthYear(int year);
bool isValidMonth(int month);

/// False only for a month of this year that is still to come.
bool isNotFutureMonth(int year, int month);

/// The day of birth is not known, so a player turns 13 only once the month of birth is over.
bool isUnder13(int year, int month);

} // namespace bramfin::AgeUtils
