#pragma once

#include "engine/scene/LayerColor.h"

namespace rill {

/// A layer that shades from a start colour, which is the node's, to an end colour along a vector.
class LayerGradient : public LayerColor {
public:
    static constexpr Vec2 kDownwards{0, -1};

    static LayerGradient* create() { return make<LayerGradient>(); }
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& along = kDownwards) {
        return make<LayerGradient>(&LayerGradient::initWithColor, start, end, along);
    }

    bool init() override { return initWithColor(Color4B::BLACK, Color4B::BLACK); }
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& along = kDownwards);
    std::string getDescription() const override;

    void setStartColor(const Color3B& color) { setColor(color); }
    void setEndColor(const Color3B& color);
    /// A zero vector leaves the layer in the node's plain colour.
    void setVector(const Vec2& along);
    /// Compressed, as it is at first, the gradient reaches both pure colours in every direction; otherwise only along
    /// a diagonal.
    void setCompressedInterpolation(bool compressed);

protected:
    void updateColor() override;

private:
    Color3B startColor_; ///< Not read: the start colour is the node's.
    Color3B endColor_;
    std::uint8_t startOpacity_ = 255;
    std::uint8_t endOpacity_ = 255;
    Vec2 along_ = kDownwards;
    bool compressedInterpolation_ = true;
};

} // namespace rill
