#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace rill {
namespace {

constexpr double kFar = 1e6;
constexpr double kLeastImprovement = 0.001;
constexpr double kEdgeLevel = 128;
constexpr double kLevelsPerPixel = 16;
/// The weight of the straight neighbours in the gradient.
constexpr double kSqrt2 = 1.4142136;

struct Step {
    int x = 0;
    int y = 0;
};

constexpr Step kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};
constexpr Step kUpLeft{-1, -1}, kUpRight{1, -1}, kDownLeft{-1, 1}, kDownRight{1, 1};

/// From a pixel's centre to a straight edge that crosses it with the normal (gx, gy) and leaves this much covered.
double edgeDistance(double gx, double gy, double coverage) {
    if (gx == 0 || gy == 0)
        return 0.5 - coverage;
    const double length = std::hypot(gx, gy);
    const double major = std::max(std::abs(gx), std::abs(gy)) / length;
    const double minor = std::min(std::abs(gx), std::abs(gy)) / length;
    const double corner = 0.5 * minor / major; // The area of the largest triangle that such an edge cuts off.
    if (coverage < corner)
        return 0.5 * (major + minor) - std::sqrt(2 * major * minor * coverage);
    if (coverage < 1 - corner)
        return (0.5 - coverage) * major;
    return -0.5 * (major + minor) + std::sqrt(2 * major * minor * (1 - coverage));
}

/// The distance from every pixel to the covered part of an image. Each pixel learns its nearest covered pixel from
/// its neighbours, in sweeps down and up until nothing improves; grey levels place the edge within that pixel.
class DistanceTransform {
public:
    DistanceTransform(std::span<const double> image, int width, int height)
        : image_(image), width_(width), height_(height), pixels_(image.size()) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                seed(x, y);
        while (std::exchange(changed_, false)) {
            sweepDown();
            sweepUp();
        }
    }

    double distanceAt(std::size_t index) const { return std::max(pixels_[index].distance, 0.0); }

private:
    struct Pixel {
        double gx = 0;
        double gy = 0;
        Step toNearest;
        double distance = kFar;
    };

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    void seed(int x, int y) {
        Pixel& pixel = pixels_[indexOf(x, y)];
        const double coverage = image_[indexOf(x, y)];
        if (coverage >= 1) {
            pixel.distance = 0;
        } else if (coverage > 0) {
            computeGradient(x, y, pixel);
            pixel.distance = edgeDistance(pixel.gx, pixel.gy, coverage);
        }
    }

    void computeGradient(int x, int y, Pixel& pixel) const {
        if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1)
            return;
        const auto at = [&](Step step) { return image_[indexOf(x + step.x, y + step.y)]; };
        const double falling = at(kDownRight) - at(kUpLeft);
        const double rising = at(kUpRight) - at(kDownLeft);
        pixel.gx = falling + rising + kSqrt2 * (at(kRight) - at(kLeft));
        pixel.gy = falling - rising + kSqrt2 * (at(kDown) - at(kUp));
    }

    double candidateDistance(int x, int y, Step toNearest) const {
        const std::size_t nearest = indexOf(x + toNearest.x, y + toNearest.y);
        const double coverage = image_[nearest];
        if (coverage <= 0)
            return kFar;
        if (toNearest.x == 0 && toNearest.y == 0)
            return edgeDistance(pixels_[nearest].gx, pixels_[nearest].gy, coverage);
        return std::hypot(toNearest.x, toNearest.y) + edgeDistance(toNearest.x, toNearest.y, coverage);
    }

    void learnFrom(int x, int y, std::initializer_list<Step> neighbours) {
        Pixel& pixel = pixels_[indexOf(x, y)];
        if (pixel.distance <= 0)
            return;
        for (const Step step : neighbours) {
            if (x + step.x < 0 || x + step.x >= width_)
                continue;
            const Step known = pixels_[indexOf(x + step.x, y + step.y)].toNearest;
            const Step candidate{step.x + known.x, step.y + known.y};
            const double distance = candidateDistance(x, y, candidate);
            if (distance < pixel.distance - kLeastImprovement) {
                pixel.toNearest = candidate;
                pixel.distance = distance;
                changed_ = true;
            }
        }
    }

    void sweepDown() {
        for (int y = 1; y < height_; ++y) {
            for (int x = 0; x < width_; ++x)
                learnFrom(x, y, {kLeft, kUpLeft, kUp, kUpRight});
            for (int x = width_ - 2; x >= 0; --x)
                learnFrom(x, y, {kRight});
        }
    }

    void sweepUp() {
        for (int y = height_ - 2; y >= 0; --y) {
            for (int x = width_ - 1; x >= 0; --x)
                learnFrom(x, y, {kRight, kDownRight, kDown, kDownLeft});
            for (int x = 1; x < width_; ++x)
                learnFrom(x, y, {kLeft});
        }
    }

    std::span<const double> image_;
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    bool changed_ = true;
};

} // namespace

std::vector<std::uint8_t> makeDistanceMap(std::span<const std::uint8_t> coverage, int width, int height) {
    const int mapWidth = width + 2 * kDistanceMapSpread;
    const int mapHeight = height + 2 * kDistanceMapSpread;
    // The glyph sits in the middle, so that its top reaches as far out as its other sides: with no spare rows above
    // it, the field would end sharply at the glyph's top and a glow would be cut off there.
    std::vector<double> image(static_cast<std::size_t>(mapWidth) * mapHeight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image[(y + kDistanceMapSpread) * mapWidth + x + kDistanceMapSpread] = coverage[y * width + x] / 255.0;
    std::vector<double> negative(image.size());
    std::transform(image.begin(), image.end(), negative.begin(), [](double value) { return 1 - value; });

    const DistanceTransform outside(image, mapWidth, mapHeight);
    const DistanceTransform inside(negative, mapWidth, mapHeight);
    std::vector<std::uint8_t> map(image.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        const double level = kEdgeLevel - kLevelsPerPixel * (outside.distanceAt(i) - inside.distanceAt(i));
        map[i] = static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0));
    }
    return map;
}

} // namespace rill
