#include "engine/scene/LayerGradient.h"

#include "engine/core/StringUtils.h"

#include <cmath>
#include <numbers>

namespace rill {

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& along) {
    endColor_ = Color3B(end);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    along_ = along;
    compressedInterpolation_ = true;
    return LayerColor::initWithColor(Color4B(Color3B(start)));
}

std::string LayerGradient::getDescription() const {
    return StringUtils::format("<LayerGradient | Tag = %d>", tag_);
}

void LayerGradient::setEndColor(const Color3B& color) {
    endColor_ = color;
    updateColor();
}

void LayerGradient::setVector(const Vec2& along) {
    along_ = along;
    updateColor();
}

void LayerGradient::setCompressedInterpolation(bool compressed) {
    compressedInterpolation_ = compressed;
    updateColor();
}

void LayerGradient::updateColor() {
    LayerColor::updateColor();
    if (along_.length() == 0)
        return;
    // Scaled so that its product with a corner of the square from (-1, -1) to (1, 1) is -1 at the pure start colour
    // and 1 at the pure end colour.
    const Vec2 direction = along_ / (compressedInterpolation_ ? std::abs(along_.x) + std::abs(along_.y)
                                                              : along_.length() * std::numbers::sqrt2_v<float>);
    const auto colorAt = [&](const Vec2& corner) {
        const auto mix = [way = (1 + direction.dot(corner)) / 2](float start, float end, float weight = 1) {
            return saturate<std::uint8_t>(std::round(std::lerp(start, end, way) * weight));
        };
        return Color4B(mix(displayedColor_.r, endColor_.r), mix(displayedColor_.g, endColor_.g),
                       mix(displayedColor_.b, endColor_.b),
                       mix(startOpacity_, endOpacity_, displayedOpacity_ / 255.0f));
    };
    quad_.tl.colors = colorAt({-1, 1});
    quad_.bl.colors = colorAt({-1, -1});
    quad_.tr.colors = colorAt({1, 1});
    quad_.br.colors = colorAt({1, -1});
}

} // namespace rill
