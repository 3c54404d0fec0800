/*
 * Turns a start colour, an end colour and a direction into the four corner colours that LayerColor
 * draws. The setters store their value and run `updateColor` to refill the corners; the shades in
 * between come from OpenGL's interpolation.
 */
#include "engine/scene/LayerGradient.h"

#include "engine/core/StringUtils.h"

#include <cmath>
#include <numbers>

namespace rill {

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& along) {
    // These are set before the base initialiser, which runs this class's `updateColor` and so
    // reads them.
    endColor_ = Color3B(end);
    endOpacity_ = end.a;
    startOpacity_ = start.a;
    along_ = along;
    compressedInterpolation_ = true;
    // The start's alpha stays in `startOpacity_`; as the node's opacity it would scale both ends.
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
    // This plain fill is what remains when the vector is zero and gives no direction.
    LayerColor::updateColor();
    const float length = along_.length();
    if (length == 0)
        return;
    constexpr float kRoot2 = std::numbers::sqrt2_v<float>;
    Vec2 u = along_ / length;
    // Stretched so that the corners reach the pure start and end colours in every direction, not only diagonally.
    if (compressedInterpolation_)
        u = u * (kRoot2 / (std::abs(u.x) + std::abs(u.y)));
    const float opacity = displayedOpacity_ / 255.0f;
    const Color4F start(displayedColor_.r / 255.0f, displayedColor_.g / 255.0f, displayedColor_.b / 255.0f,
                        startOpacity_ * opacity / 255.0f);
    const Color4F end(endColor_.r / 255.0f, endColor_.g / 255.0f, endColor_.b / 255.0f, endOpacity_ * opacity / 255.0f);
    // `t` is 1 at the start colour and 0 at the end colour. For a vector of (0, -1), stretched to
    // (0, -1.414), the bottom corners get 0 and the top ones 1; unstretched they get about 0.15
    // and 0.85.
    const auto colorAt = [&](float t) {
        return Color4F(end.r + (start.r - end.r) * t, end.g + (start.g - end.g) * t, end.b + (start.b - end.b) * t,
                       end.a + (start.a - end.a) * t);
    };
    // The start colour lies against the vector, the end colour along it.
    squareColors_[0] = colorAt((kRoot2 + u.x + u.y) / (2 * kRoot2));
    squareColors_[1] = colorAt((kRoot2 - u.x + u.y) / (2 * kRoot2));
    squareColors_[2] = colorAt((kRoot2 + u.x - u.y) / (2 * kRoot2));
    squareColors_[3] = colorAt((kRoot2 - u.x - u.y) / (2 * kRoot2));
}

} // namespace rill
