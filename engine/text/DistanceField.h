#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rill {

/// The pixels that a distance map adds on each side of its glyph.
inline constexpr int DistanceMapSpread = 3;

/// Turns an anti-aliased coverage bitmap of `width` x `height` bytes into a signed distance map that is larger by the
/// spread on every side. The glyph's edge is 128, and each pixel further inside adds 16. The map is allocated with
/// malloc, for the caller to free; null when there is no memory for it.
unsigned char* makeDistanceMap(const unsigned char* bitmap, int width, int height);
/// The same, owned.
std::vector<std::uint8_t> makeDistanceMap(std::span<const std::uint8_t> coverage, int width, int height);

// The steps of the transform. Arrays hold one element per pixel of a `width` x `height` grid, row by row from the top.

/// The normalised gradient of the coverage at each pixel strictly between empty and full, away from the border; 0
/// elsewhere.
void computeGradient(const double* image, int width, int height, double* gx, double* gy);
/// From a pixel's centre to a straight edge that crosses it with the normal (gx, gy) and leaves `a` of it covered.
double edgeDistance(double gx, double gy, double a);
/// The distance from a pixel to the edge pixel that its neighbour `c` knows, `c` - `xc` - `yc` x width, reached
/// through the offset (`xi`, `yi`).
double candidateDistance(const double* image, const double* gx, const double* gy, int width, int c, int xc, int yc,
                         int xi, int yi);
/// The distance from every pixel to the covered part of the image. Each pixel learns its nearest covered pixel from
/// its neighbours, in scans down and up until nothing improves; grey levels place the edge within that pixel.
void distanceTransform(const double* image, const double* gx, const double* gy, int width, int height, std::int16_t* dx,
                       std::int16_t* dy, double* distance);

} // namespace rill
