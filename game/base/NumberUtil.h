#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers and dates as the player reads them, in the customs of the language in force.
namespace bramfin::NumberUtil {

std::string getDecimalSeparator();
std::string getGroupingSeparator();
std::string getCoinGroupingSeparator();
std::string getDiaGroupingSeparator();

std::string groupThousands(int value, std::string_view separator);
std::string groupThousandsLongLong(std::uint64_t value, std::string_view separator);

/// These group the digits by thousands; Spanish leaves numbers below 10000 ungrouped.
std::string formatNumber(int value);
std::string formatCoin(int value);
std::string formatDia(int value);
std::string formatLongLong(std::uint64_t value);

/// Three significant digits, cut and never rounded, and a unit: 999, 1.23k, 12.3M.
std::string formatWithUnit(std::uint64_t value);

/// A power with its caption: "VP 12.3k".
std::string formatCP(std::uint64_t power);

/// A height as metres with two decimals: "123.45 m".
std::string formatMeters(int centimetres);

/// Month and day count from 1.
std::string formatDate(int year, int month, int day);

/// A text of decimal digits as a number; what is not a digit reads as the end of its part.
std::int64_t parseLongLong(std::string_view digits);

} // namespace bramfin::NumberUtil
