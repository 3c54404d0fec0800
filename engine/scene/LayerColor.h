#pragma once

#include "engine/renderer/TrianglesCommand.h"
#include "engine/renderer/VertexTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextureProtocol.h"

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

    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    void updateColor() override;

    V3F_C4B_T2F_Quad quad_;

private:
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    TrianglesCommand command_;
};

} // namespace rill
