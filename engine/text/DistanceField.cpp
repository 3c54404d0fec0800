/*
 * Turns a glyph's coverage bitmap into a map of signed distances to its outline, one byte per
 * pixel. The bitmap is padded on all sides, and the gradient at partly covered pixels gives the
 * direction of the edge there. Repeated sweeps then carry the nearest edge from neighbour to
 * neighbour. This runs once on the image for the distances outside the glyph and once on its
 * inverse for those inside, and the difference of the two becomes the level.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rill {
namespace {

constexpr double kSqrt2 = 1.4142136;
constexpr double kFar = 1000000.0;
// Each accepted change must gain more than this, so rounding cannot keep the sweeps going for
// ever.
constexpr double kLeastImprovement = 0.001;
constexpr double kEdgeLevel = 128;
constexpr double kLevelsPerPixel = 16;

} // namespace

// Writes only to partly covered pixels off the border, so gx and gy must come in zeroed. The
// result points towards higher coverage and has length 1, or 0 where the neighbours cancel out.
// With 0 in the left column, 0.5 in the middle and 1 on the right, it is (1, 0).
void computeGradient(const double* image, int width, int height, double* gx, double* gy) {
    for (int row = 1; row < height - 1; ++row) {
        for (int column = 1; column < width - 1; ++column) {
            const int i = row * width + column;
            if (image[i] <= 0 || image[i] >= 1)
                continue;
            const double tl = image[i - width - 1], t = image[i - width], tr = image[i - width + 1];
            const double l = image[i - 1], r = image[i + 1];
            const double bl = image[i + width - 1], b = image[i + width], br = image[i + width + 1];
            gx[i] = -tl - kSqrt2 * l - bl + tr + kSqrt2 * r + br;
            gy[i] = -tl - kSqrt2 * t - tr + bl + kSqrt2 * b + br;
            if (const double square = gx[i] * gx[i] + gy[i] * gy[i]; square > 0) {
                const double length = std::sqrt(square);
                gx[i] /= length;
                gy[i] /= length;
            }
        }
    }
}

// Distance from the pixel's centre to a straight edge with this normal that leaves the share `a`
// of the pixel covered. Positive below half coverage, negative above.
double edgeDistance(double gx, double gy, double a) {
    // An edge along the grid, or one of unknown direction: coverage 0.25 puts it 0.25 from the
    // centre.
    if (gx == 0 || gy == 0)
        return 0.5 - a;
    const double length = std::sqrt(gx * gx + gy * gy);
    // By symmetry one octant, with gx >= gy, stands for all directions.
    gx = std::abs(gx / length);
    gy = std::abs(gy / length);
    if (gx < gy)
        std::swap(gx, gy);
    const double a1 = 0.5 * gy / gx; // The area of the largest triangle that such an edge cuts off.
    // The covered part is a corner triangle. On a diagonal edge a1 is 0.5, and coverage 0.125
    // gives 0.707 - 0.354 = 0.354.
    if (a < a1)
        return 0.5 * (gx + gy) - std::sqrt(2 * gx * gy * a);
    if (a < 1 - a1)
        return (0.5 - a) * gx;
    return -0.5 * (gx + gy) + std::sqrt(2 * gx * gy * (1 - a));
}

// The distance of a pixel if it took over the edge pixel of its neighbour `c`. (xc, yc) leads from
// that edge pixel to the neighbour, (xi, yi) from it to the pixel itself.
double candidateDistance(const double* image, const double* gx, const double* gy, int width, int c, int xc, int yc,
                         int xi, int yi) {
    // With width 10, c = 23 and an offset of (1, 1), the edge pixel is 23 - 1 - 10 = 12.
    const int nearest = c - xc - yc * width;
    const double a = std::clamp(image[nearest], 0.0, 1.0);
    // The neighbour has not found an edge yet and still points at its own empty pixel.
    if (a == 0)
        return kFar;
    const double di = std::sqrt(static_cast<double>(xi * xi + yi * yi));
    // Away from the edge pixel, the line to it serves as the edge's normal. One pixel to the right
    // of coverage 0.25 this gives 1 + 0.25.
    const double edge = di == 0 ? edgeDistance(gx[nearest], gy[nearest], a) : edgeDistance(xi, yi, a);
    return di + edge;
}

void distanceTransform(const double* image, const double* gx, const double* gy, int width, int height, std::int16_t* dx,
                       std::int16_t* dy, double* distance) {
    const int count = width * height;
    for (int i = 0; i < count; ++i) {
        // A zero offset makes each pixel its own nearest edge pixel to begin with.
        dx[i] = dy[i] = 0;
        if (image[i] <= 0)
            distance[i] = kFar;
        else if (image[i] < 1)
            distance[i] = edgeDistance(gx[i], gy[i], image[i]);
        else
            distance[i] = 0;
    }

    bool changed = true;
    const auto test = [&](int i, int c, int xi, int yi) {
        // On the edge or within the shape; such pixels keep their first value.
        if (distance[i] <= 0)
            return;
        const double d = candidateDistance(image, gx, gy, width, c, dx[c], dy[c], xi, yi);
        if (d < distance[i] - kLeastImprovement) {
            dx[i] = static_cast<std::int16_t>(xi);
            dy[i] = static_cast<std::int16_t>(yi);
            distance[i] = d;
            changed = true;
        }
    };
    // Each names the neighbour and the offset to its nearest edge pixel as seen from here.
    const auto left = [&](int i) { test(i, i - 1, dx[i - 1] + 1, dy[i - 1]); };
    const auto right = [&](int i) { test(i, i + 1, dx[i + 1] - 1, dy[i + 1]); };
    const auto up = [&](int i) { test(i, i - width, dx[i - width], dy[i - width] + 1); };
    const auto down = [&](int i) { test(i, i + width, dx[i + width], dy[i + width] - 1); };
    const auto upLeft = [&](int i) { test(i, i - width - 1, dx[i - width - 1] + 1, dy[i - width - 1] + 1); };
    const auto upRight = [&](int i) { test(i, i - width + 1, dx[i - width + 1] - 1, dy[i - width + 1] + 1); };
    const auto downLeft = [&](int i) { test(i, i + width - 1, dx[i + width - 1] + 1, dy[i + width - 1] - 1); };
    const auto downRight = [&](int i) { test(i, i + width + 1, dx[i + width + 1] - 1, dy[i + width + 1] - 1); };

    // One round goes down the rows and then up again. Neighbours that were updated earlier in the
    // same sweep pass their edge on at once, and the rounds end when one changes nothing.
    while (changed) {
        changed = false;
        for (int row = 1; row < height; ++row) {
            int i = row * width;
            up(i);
            upRight(i);
            // The first and last columns are handled apart, as they lack neighbours on one side.
            for (++i; i < row * width + width - 1; ++i) {
                left(i);
                upLeft(i);
                up(i);
                upRight(i);
            }
            left(i);
            upLeft(i);
            up(i);
            // Back along the row, for edges that lie to the right.
            for (i = row * width + width - 2; i >= row * width; --i)
                right(i);
        }
        for (int row = height - 2; row >= 0; --row) {
            int i = row * width + width - 1;
            down(i);
            downLeft(i);
            for (--i; i > row * width; --i) {
                right(i);
                downRight(i);
                down(i);
                downLeft(i);
            }
            right(i);
            downRight(i);
            down(i);
            for (i = row * width + 1; i < row * width + width; ++i)
                left(i);
        }
    }
}

unsigned char* makeDistanceMap(const unsigned char* bitmap, int width, int height) {
    const int mapWidth = width + 2 * DistanceMapSpread;
    const int mapHeight = height + 2 * DistanceMapSpread;
    const auto count = static_cast<std::size_t>(mapWidth) * mapHeight;
    std::vector<double> image(count), gx(count), gy(count), outside(count), inside(count);
    std::vector<std::int16_t> dx(count), dy(count);

    // The glyph sits in the middle, so that its top reaches as far out as its other sides: with no spare rows above
    // it, the field would end sharply at the glyph's top and a glow would be cut off there.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image[(row + DistanceMapSpread) * mapWidth + DistanceMapSpread + column] =
                bitmap[row * width + column] / 255.0;

    computeGradient(image.data(), mapWidth, mapHeight, gx.data(), gy.data());
    distanceTransform(image.data(), gx.data(), gy.data(), mapWidth, mapHeight, dx.data(), dy.data(), outside.data());
    // Pixels more than half covered come out negative. They count in the inside pass instead, and
    // would otherwise be counted twice in the difference.
    for (double& value : outside)
        value = std::max(value, 0.0);

    // Inverted, the background is the shape, and the same transform measures from within the glyph
    // outwards.
    for (double& value : image)
        value = 1 - value;
    std::fill(gx.begin(), gx.end(), 0.0);
    std::fill(gy.begin(), gy.end(), 0.0);
    computeGradient(image.data(), mapWidth, mapHeight, gx.data(), gy.data());
    distanceTransform(image.data(), gx.data(), gy.data(), mapWidth, mapHeight, dx.data(), dy.data(), inside.data());
    for (double& value : inside)
        value = std::max(value, 0.0);

    // From malloc, so the caller has to release the map with std::free.
    auto* map = static_cast<unsigned char*>(std::malloc(count));
    if (!map)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        // The outline lies at 128, and the glyph's side is higher: 3 pixels outside gives 80, 2
        // pixels inside 160. Clamping comes before the cast, which is undefined for values that do
        // not fit a byte.
        const double level = kEdgeLevel - kLevelsPerPixel * (outside[i] - inside[i]);
        map[i] = static_cast<unsigned char>(std::clamp(level, 0.0, 255.0));
    }
    return map;
}

// `coverage` must hold width * height bytes, row after row without gaps. The result is empty if
// the map could not be allocated.
std::vector<std::uint8_t> makeDistanceMap(std::span<const std::uint8_t> coverage, int width, int height) {
    unsigned char* map = makeDistanceMap(coverage.data(), width, height);
    if (!map)
        return {};
    // Has to match the padded size that the other overload allocates.
    const auto count = static_cast<std::size_t>(width + 2 * DistanceMapSpread) * (height + 2 * DistanceMapSpread);
    std::vector<std::uint8_t> owned(map, map + count);
    std::free(map);
    return owned;
}

} // namespace rill
