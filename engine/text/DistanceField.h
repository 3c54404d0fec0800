#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rill {

/// The pixels that a distance map adds on each side of its glyph.
inline constexpr int kDistanceMapSpread = 3;

/// Turns an anti-aliased coverage bitmap into a signed distance map that is larger by the spread on every side.
/// The glyph's edge is 128, and each pixel further inside adds 16.
std::vector<std::uint8_t> makeDistanceMap(std::span<const std::uint8_t> coverage, int width, int height);

} // namespace rill
