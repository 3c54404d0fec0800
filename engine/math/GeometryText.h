#pragma once

#include "engine/math/Rect.h"

#include <array>
#include <string_view>

/// Geometry as property lists write it. Malformed text gives zero.
namespace rill {

/// Finds the two pieces of the first "{a,b}" in `text`. Neither may be empty or hold a brace or a comma.
bool splitBracedPair(std::string_view text, std::array<std::string_view, 2>& pieces);

/// "{x,y}"
Vec2 PointFromString(std::string_view text);

/// "{width,height}"
Size SizeFromString(std::string_view text);

/// "{{x,y},{width,height}}"
Rect RectFromString(std::string_view text);

} // namespace rill
