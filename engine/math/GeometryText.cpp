/*
 * Parses braced text into points, sizes and rectangles. Everything rests on cutting out what
 * stands between two braces; a pair is then split at its comma, and a rectangle is split into two
 * pairs that are read the same way.
 */
#include "engine/math/GeometryText.h"

#include <optional>

namespace rill {

namespace {

constexpr auto kNowhere = std::string_view::npos;

/// What stands between the first opening brace and the `nth` closing one, or the last where there are fewer.
std::string_view insideBraces(std::string_view text, int nth) {
    const auto open = text.find('{');
    auto close = text.find('}');
    for (int more = nth - 1; more > 0 && close != kNowhere; --more) {
        const auto next = text.find('}', close + 1);
        if (next == kNowhere)
            break;
        close = next;
    }
    // With no opening brace, open is npos, the largest value, so the comparison fails and the
    // result is empty.
    return close != kNowhere && open < close ? text.substr(open + 1, close - open - 1) : std::string_view();
}

std::optional<Vec2> readPair(std::string_view text) {
    std::array<std::string_view, 2> pieces;
    if (!splitBracedPair(text, pieces))
        return std::nullopt;
    return Vec2(utils::atof(pieces[0]), utils::atof(pieces[1]));
}

} // namespace

bool splitBracedPair(std::string_view text, std::array<std::string_view, 2>& pieces) {
    pieces = {};
    const auto inner = insideBraces(text, 1);
    const auto comma = inner.find(',');
    // Exactly one comma is allowed, with text on both sides. A closing brace cannot occur, because
    // the inner text ends at the first one.
    if (comma == kNowhere || comma != inner.rfind(',') || comma == 0 || comma + 1 == inner.size() ||
        inner.find('{') != kNowhere)
        return false;
    // The pieces point into the caller's text and must not outlive it.
    pieces = {inner.substr(0, comma), inner.substr(comma + 1)};
    return true;
}

Vec2 PointFromString(std::string_view text) {
    return readPair(text).value_or(Vec2::ZERO);
}

Size SizeFromString(std::string_view text) {
    const Vec2 pair = PointFromString(text);
    return {pair.x, pair.y};
}

Rect RectFromString(std::string_view text) {
    // For "{{1,2},{3,4}}" the third closing brace is the outer one, which leaves "{1,2},{3,4}".
    // The comma searched for after the first closing brace is then the one between the pairs.
    const auto inner = insideBraces(text, 3);
    const auto comma = inner.find(',', inner.find('}'));
    if (comma == kNowhere)
        return Rect::ZERO;
    const auto origin = readPair(inner.substr(0, comma));
    const auto size = readPair(inner.substr(comma + 1));
    return origin && size ? Rect(*origin, {size->x, size->y}) : Rect::ZERO;
}

} // namespace rill
