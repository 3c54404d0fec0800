/*
 * Fills printf-style placeholders in a pattern. The scan in formatArguments copies plain text, has
 * readPlaceholder parse at each percent sign, and passes the result with its value to fill, which
 * spells the value by its real type and then pads it. The type counts before the conversion
 * letter, so a mismatch between pattern and values changes only how the result looks. Values that
 * were filled in are not scanned again.
 */
#include "game/base/Text.h"

#include "engine/core/StringUtils.h"
#include "game/base/Localization.h"

#include <algorithm>
#include <optional>

namespace bramfin {
namespace {

/// Keeps a damaged text from asking for megabytes of padding.
constexpr int kMaxWidth = 255;

struct Placeholder {
    /// Which value it takes, counted from 1; 0 for the next in turn.
    int position = 0;
    bool leftAligned = false;
    bool zeroPadded = false;
    bool alwaysSigned = false;
    int width = 0;
    std::optional<int> precision;
    char conversion = 0;
    std::size_t length = 0;
};

bool isOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

std::string_view takeWhile(std::string_view& rest, std::string_view set) {
    const std::string_view taken = rest.substr(0, rest.find_first_not_of(set));
    rest.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& rest, char expected) {
    const bool found = rest.starts_with(expected);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

// Gives 0 where there is no digit. The cap applies after each digit, so a long run cannot
// overflow: "1000" goes 1, 10, 100, 255.
int takeNumber(std::string_view& rest) {
    int number = 0;
    for (const char digit : takeWhile(rest, "0123456789"))
        number = std::min(number * 10 + (digit - '0'), kMaxWidth);
    return number;
}

/// Reads the placeholder that `text` begins with. The blank is no flag here, so that "50% off" holds none.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder placeholder;
    std::string_view rest = text.substr(1);
    std::string_view ahead = rest;
    // Digits count as a position only when a "$" follows. They are read from a copy, so in "%5d"
    // the 5 is still there to be read as the width.
    if (const int position = takeNumber(ahead); position > 0 && take(ahead, '$')) {
        placeholder.position = position;
        rest = ahead;
    }
    const std::string_view flags = takeWhile(rest, "-0+");
    placeholder.leftAligned = isOneOf('-', flags);
    placeholder.zeroPadded = isOneOf('0', flags);
    placeholder.alwaysSigned = isOneOf('+', flags);
    placeholder.width = takeNumber(rest);
    // A point without digits means precision 0, so "%.f" gives no decimals.
    if (take(rest, '.'))
        placeholder.precision = takeNumber(rest);
    // Length modifiers are skipped, as the value already carries its own type.
    takeWhile(rest, "hlz");
    if (rest.empty() || !isOneOf(rest.front(), "diuxXfgs"))
        return std::nullopt;
    placeholder.conversion = rest.front();
    // For "%02d items" that is 10 - 7 + 1 = 4, the 1 being the conversion letter.
    placeholder.length = text.size() - rest.size() + 1;
    return placeholder;
}

std::string spell(const Placeholder&, std::string_view words) {
    return std::string(words);
}

// Letters other than 'f' use the general form, so 0.5 for "%d" comes out as 0.5 and is not cut to
// 0.
std::string spell(const Placeholder& placeholder, double number) {
    constexpr int kDefaultPrecision = 6;
    const int precision = placeholder.precision.value_or(kDefaultPrecision);
    return placeholder.conversion == 'f' ? rill::StringUtils::format("%.*f", precision, number)
                                         : rill::StringUtils::format("%.*g", precision, number);
}

template <std::integral T>
std::string spell(const Placeholder& placeholder, T number) {
    switch (placeholder.conversion) {
    case 'f':
        return spell(placeholder, static_cast<double>(number));
    case 'x':
        // A negative number shows its 64-bit two's complement: -1 gives sixteen f's.
        return rill::StringUtils::format("%llx", static_cast<unsigned long long>(number));
    case 'X':
        return rill::StringUtils::format("%llX", static_cast<unsigned long long>(number));
    default:
        return std::to_string(number);
    }
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    std::string result = std::visit([&](auto value) { return spell(placeholder, value); }, argument.value);
    const bool isNumber = !std::holds_alternative<std::string_view>(argument.value);
    if (isNumber && placeholder.alwaysSigned && !result.starts_with('-'))
        result.insert(0, 1, '+');

    // Taking the larger of the two keeps the unsigned subtraction from wrapping when the text is
    // already wider than asked. Width counts bytes, not characters.
    const std::size_t padding = std::max<std::size_t>(placeholder.width, result.size()) - result.size();
    if (placeholder.leftAligned)
        return result.append(padding, ' ');
    // Zeros go in behind the sign: -5 for "%04d" becomes -005.
    if (isNumber && placeholder.zeroPadded)
        return result.insert(result.find_first_not_of("+-"), padding, '0');
    return result.insert(0, padding, ' ');
}

} // namespace

std::string text(std::string_view key, std::string_view defaultText) {
    return Localization::getText(key, defaultText);
}

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t nextInTurn = 0;
    for (auto percent = pattern.find('%'); percent != std::string_view::npos; percent = pattern.find('%')) {
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        if (const auto placeholder = readPlaceholder(pattern)) {
            // A numbered placeholder leaves the turn alone: in "%2$s %s" the second one takes the
            // first value.
            const std::size_t index = placeholder->position > 0 ? placeholder->position - 1 : nextInTurn++;
            if (index < arguments.size())
                result += fill(*placeholder, arguments[index]);
            else
                result += pattern.substr(0, placeholder->length);
            pattern.remove_prefix(placeholder->length);
        } else {
            result += '%';
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result += pattern;
}

} // namespace bramfin
