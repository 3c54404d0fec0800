#pragma once

#include "engine/renderer/QuadCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextureProtocol.h"

namespace rill {

class TextureAtlas;

/// The base of nodes that show equal cells of one texture. A subclass fills the quads of the atlas, colours included.
class AtlasNode : public Node, public TextureProtocol {
public:
    AtlasNode();
    ~AtlasNode() override;
    /// Cells are measured in pixels, or in points after `setIgnoreContentScaleFactor`.
    bool initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, int itemsToRender);
    void setIgnoreContentScaleFactor(bool ignore) { ignoreContentScaleFactor_ = ignore; }

    /// Rewrites the quads.
    virtual void updateAtlasValues() {}
    Texture2D* getTexture() const override;
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    TextureAtlas* getTextureAtlas() const { return textureAtlas_; }

    /// On a premultiplied texture the displayed colour is premultiplied too; `getColor` gives it as it was set.
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    int itemsPerRow_ = 0;
    int itemsPerColumn_ = 0;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    Color3B unpremultipliedColor_ = Color3B::BLACK;
    RefPtr<TextureAtlas> textureAtlas_;
    bool opacityModifyRGB_ = false;
    BlendFunc blendFunc_;
    int quadsToDraw_ = 0;
    bool ignoreContentScaleFactor_ = false;
    QuadCommand quadCommand_;

private:
    void updateBlendFunc();
};

} // namespace rill
