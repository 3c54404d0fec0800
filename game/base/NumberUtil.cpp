/*
 * Turns numbers and dates into text by the customs of the language in force, and reads long
 * numbers back. The customs are looked up afresh on each call, so a change of language shows at
 * once and nothing has to be reset. The formatting functions choose a separator, or none, and
 * leave the cutting into thousands to one shared helper. Captions and units come from the
 * localized texts, with a default for each.
 */
#include "game/base/NumberUtil.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace bramfin::NumberUtil {
namespace {

// The views point at string literals, so a copy of this struct stays valid after the function that
// made it returns.
struct Customs {
    std::string_view decimal;
    std::string_view grouping;
    std::string_view coinGrouping;
    /// Takes year, month and day.
    std::string_view datePattern;
    /// Smaller numbers stay ungrouped.
    int firstGrouped = 0;
    // When this is false, negative numbers are left ungrouped whatever their size.
    bool groupsNegatives = true;
};

Customs currentCustoms() {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    switch (LanguageUtils::getLanguageType()) {
    // The patterns pick their arguments by position, so callers pass year, month and day in one
    // order and the language decides which comes first.
    case Language::English:
        return {".", ",", ",", "%2$02d/%3$02d/%1$d"};
    case Language::French:
        return {",", kNoBreakSpace, kNoBreakSpace, "%3$02d/%2$02d/%1$d"};
    case Language::Italian:
        return {",", ".", ".", "%3$02d/%2$02d/%1$d"};
    case Language::German:
        return {",", kNoBreakSpace, ".", "%3$02d.%2$02d.%1$d"};
    // So 9999 stays "9999", 10000 gets its separator, and -12345 stays "-12345".
    case Language::Spanish:
        return {",", kNoBreakSpace, kNoBreakSpace, "%3$02d-%2$02d-%1$d", 10000, false};
    default:
        return {".", ",", ",", "%1$d/%2$02d/%3$02d"};
    }
}

struct Unit {
    std::string_view key;
    std::string_view defaultText;
};

// In ascending order: the index is the number of cut groups of three digits, less one.
constexpr std::array<Unit, 4> kUnits{
    {{"common_kilo", "k"}, {"common_mega", "M"}, {"common_giga", "G"}, {"common_tera", "T"}}};

constexpr std::size_t kGroupSize = 3;

// Works from the right, so that an insertion does not shift the places still to come. The minus
// sign is not counted as a digit: "-123456" becomes "-123,456", and "-123" gets no separator after
// its sign.
std::string group(std::string number, std::string_view separator) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t at = number.size(); at > firstDigit + kGroupSize;) {
        at -= kGroupSize;
        number.insert(at, separator);
    }
    return number;
}

std::string groupByCustom(int value, std::string_view separator) {
    const Customs customs = currentCustoms();
    // The threshold applies to numbers from zero up; negatives go by their own flag.
    const bool grouped = value < 0 ? customs.groupsNegatives : value >= customs.firstGrouped;
    return groupThousands(value, grouped ? separator : "");
}

} // namespace

std::string getDecimalSeparator() {
    return std::string(currentCustoms().decimal);
}

std::string getGroupingSeparator() {
    return std::string(currentCustoms().grouping);
}

std::string getCoinGroupingSeparator() {
    return std::string(currentCustoms().coinGrouping);
}

std::string getDiaGroupingSeparator() {
    return getGroupingSeparator();
}

std::string groupThousands(int value, std::string_view separator) {
    return group(std::to_string(value), separator);
}

std::string groupThousandsLongLong(std::uint64_t value, std::string_view separator) {
    return group(std::to_string(value), separator);
}

std::string formatNumber(int value) {
    return groupByCustom(value, getGroupingSeparator());
}

std::string formatCoin(int value) {
    return groupByCustom(value, getCoinGroupingSeparator());
}

std::string formatDia(int value) {
    return groupByCustom(value, getDiaGroupingSeparator());
}

std::string formatLongLong(std::uint64_t value) {
    const Customs customs = currentCustoms();
    // The threshold is 0 or 10000, so the cast to unsigned changes nothing.
    const bool grouped = value >= static_cast<std::uint64_t>(customs.firstGrouped);
    return groupThousandsLongLong(value, grouped ? customs.grouping : "");
}

// With a point as separator, 12345 has five digits, so one group is cut and two whole digits
// remain: "123" becomes "12.3", then "12.3k". 999999 gives "999k", and a number of sixteen digits
// keeps four whole ones before the "T".
std::string formatWithUnit(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // Beyond the largest unit the whole part grows instead.
    const std::size_t groupsCut = std::min((digits.size() - 1) / kGroupSize, kUnits.size());
    if (groupsCut == 0)
        return digits;

    const std::size_t wholeDigits = digits.size() - groupsCut * kGroupSize;
    // Dropping the digits is what cuts instead of rounding. Four or more whole digits are all
    // kept.
    digits.resize(std::max(wholeDigits, kGroupSize));
    if (wholeDigits < kGroupSize)
        digits.insert(wholeDigits, getDecimalSeparator());
    const Unit& unit = kUnits[groupsCut - 1];
    return digits + text(unit.key, unit.defaultText);
}

std::string formatCP(std::uint64_t power) {
    return text("number_util_cp", "VP ") + formatWithUnit(power);
}

std::string formatMeters(int centimetres) {
    return format("%s%s%02d m", formatNumber(centimetres / 100), getDecimalSeparator(), centimetres % 100);
}

std::string formatDate(int year, int month, int day) {
    return format(currentCustoms().datePattern, year, month, day);
}

std::int64_t parseLongLong(std::string_view digits) {
    // Seven digits at a time, so that values beyond 32 bits are read without a 64-bit parse. Each part stops at its
    // first character that is no digit.
    constexpr std::size_t kTailDigits = 7;
    constexpr std::int64_t kTailScale = 10'000'000;
    const std::string text(digits);
    // With exactly seven digits the head is empty and reads as 0. With nine, "123456789" splits
    // into 12 and 3456789, which gives 12 * 10000000 + 3456789.
    if (text.size() < kTailDigits)
        return std::atoi(text.c_str());
    const std::string head = text.substr(0, text.size() - kTailDigits);
    const std::string tail = text.substr(text.size() - kTailDigits);
    // The head is read wide: a longer id than the ones in the data overflows no int.
    return std::atoll(head.c_str()) * kTailScale + std::atoi(tail.c_str());
}

} // namespace bramfin::NumberUtil
