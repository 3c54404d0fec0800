/*
 * Cuts a script line into words once, in the constructor, and then hands them out from front to
 * back. Callers try keywords with `accept`, which moves on when it matches, and take values with
 * the typed readers, which go through `word`. Copying a Command copies its position, so a copy can
 * look ahead without moving the original.
 */
#include "tools/play/Command.h"

#include "game/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace bramfin::play {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes a text off the front of `rest`, which begins after the opening quote.
std::string takeText(std::string_view& rest) {
    std::string text;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // A backslash makes the next character literal, except that "n" becomes a line break. One
        // at the very end has nothing to escape and stands for itself, after which the missing
        // quote is reported.
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        i += escaped ? 1 : 0;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a text lacks its closing quote");
}

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "12x" is no number, and neither is "1.5" where an integer is
    // wanted.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number parseOrFail(const std::string& word) {
    if (const auto number = parse<Number>(word))
        return *number;
    throw Failure(format("\"%s\" is not the number that belongs here", word));
}

} // namespace

Command::Command(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        // "#" starts a comment at the beginning of a word; in "a#b" or between quotes it is an
        // ordinary character.
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == '"') {
            line.remove_prefix(1);
            words_.push_back({takeText(line), true});
        } else {
            words_.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
            line.remove_prefix(words_.back().text.size());
        }
    }
}

bool Command::nextIsNumber() const {
    // The optional is tested for having a value, so "0" counts as a number.
    return !atEnd() && !nextIsText() && parse<float>(words_[next_].text);
}

bool Command::accept(std::string_view keyword) {
    // A quoted word never matches, so a text may read like a keyword without being taken for one.
    if (atEnd() || nextIsText() || words_[next_].text != keyword)
        return false;
    ++next_;
    return true;
}

void Command::require(std::string_view keyword) {
    if (!accept(keyword))
        throw Failure(format("\"%s\" is missing", keyword));
}

void Command::requireEnd() const {
    if (!atEnd())
        throw Failure(format("\"%s\" is a word too many", words_[next_].text));
}

std::string Command::word() {
    if (atEnd())
        throw Failure("the command ends too soon");
    return words_[next_++].text;
}

float Command::number() {
    return parseOrFail<float>(word());
}

std::int64_t Command::integer64() {
    return parseOrFail<std::int64_t>(word());
}

rill::Vec2 Command::point() {
    // Braces evaluate from left to right, so the first number becomes the first coordinate.
    // Arguments in parentheses would have no such guarantee.
    return {number(), number()};
}

} // namespace bramfin::play
