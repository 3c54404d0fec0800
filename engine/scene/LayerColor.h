#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextureProtocol.h"

#include <array>

namespace rill {

/// A layer filled with the node's colour at the node's opacity.
class LayerColor : public Layer, public BlendProtocol {
public:
    /// Transparent black. Without a size, a colour layer is as large as the window.
    static LayerColor* create() { return make<LayerColor>(); }
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override { return initWithColor({0, 0, 0, 0}); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    std::string getDescription() const override;

    const BlendFunc& getBlendFunc() const override { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }

    void setContentSize(const Size& size) override;

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void updateColor() override;

    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    /// The corners in the layer's space: bottom left, bottom right, top left, top right.
    std::array<Vec2, 4> squareVertices_{};
    /// The colour of each corner, in the same order. Opacity is left to the blending.
    std::array<Color4F, 4> squareColors_{};
    CustomCommand customCommand_;
    /// The corners under the transform of the last `draw`.
    std::array<Vec3, 4> transformedVertices_{};

private:
    void onDraw();

    Mat4 drawTransform_;
};

} // namespace rill
