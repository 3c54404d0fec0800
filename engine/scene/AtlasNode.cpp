/*
 * Shows a number of quads from a texture atlas and keeps colour and blending in step with the
 * texture's alpha. Changing the texture passes through updateBlendFunc, which picks the blending
 * and calls setOpacityModifyRGB, which in turn sets the colour again. The colour as set is kept
 * beside the node's own, which may be weighted by opacity. draw does nothing until there is an
 * atlas with a texture.
 */
#include "engine/scene/AtlasNode.h"

#include "engine/renderer/BuiltinShaders.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

#include <algorithm>

namespace rill {

AtlasNode::AtlasNode() = default;

AtlasNode::~AtlasNode() = default;

bool AtlasNode::initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, int itemsToRender) {
    // Cells of no size cannot be counted.
    if (!texture || itemWidth <= 0 || itemHeight <= 0)
        return false;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    // Colour and flag must be set before updateBlendFunc below, which reads the colour through
    // getColor: while the flag is true, that is the white set here.
    unpremultipliedColor_ = Color3B::WHITE;
    opacityModifyRGB_ = true;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    textureAtlas_ = TextureAtlas::createWithTexture(texture, itemsToRender);
    if (!textureAtlas_)
        return false;
    updateBlendFunc();
    opacityModifyRGB_ = texture->hasPremultipliedAlpha();

    const Size whole = ignoreContentScaleFactor_ ? texture->getContentSize() : texture->getContentSizeInPixels();
    // Only whole cells count: a texture 100 wide with cells 32 wide has 3 in a row, and the last 4
    // columns are left over.
    itemsPerRow_ = static_cast<int>(whole.width) / itemWidth;
    itemsPerColumn_ = static_cast<int>(whole.height) / itemHeight;
    quadsToDraw_ = itemsToRender;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(shader::kPositionTextureColorNoMVP));
    return true;
}

Texture2D* AtlasNode::getTexture() const {
    return textureAtlas_ ? textureAtlas_->getTexture() : nullptr;
}

void AtlasNode::setTexture(Texture2D* texture) {
    // Needs an atlas, so initWithTexture must have succeeded.
    textureAtlas_->setTexture(texture);
    updateBlendFunc();
    opacityModifyRGB_ = texture && texture->hasPremultipliedAlpha();
}

void AtlasNode::updateBlendFunc() {
    const bool premultiplied = getTexture() && getTexture()->hasPremultipliedAlpha();
    blendFunc_ = alphaBlendFor(premultiplied);
    setOpacityModifyRGB(premultiplied);
}

void AtlasNode::setColor(const Color3B& color) {
    unpremultipliedColor_ = color;
    // With a displayed opacity of 128, a channel of 200 becomes 200 * 128 / 255 = 100, rounded
    // down.
    const int weight = opacityModifyRGB_ ? displayedOpacity_ : 255;
    const auto weighted = [weight](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * weight / 255); };
    Node::setColor({weighted(color.r), weighted(color.g), weighted(color.b)});
}

const Color3B& AtlasNode::getColor() const {
    return opacityModifyRGB_ ? unpremultipliedColor_ : Node::getColor();
}

void AtlasNode::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    // The weighted colour depends on the opacity, so it is worked out again from the colour as it
    // was set, and repeated fades lose no precision.
    if (opacityModifyRGB_)
        setColor(unpremultipliedColor_);
}

void AtlasNode::setOpacityModifyRGB(bool modify) {
    // Read under the old flag. Once the flag is off, getColor returns the node's weighted colour,
    // and a white at opacity 128 would stay grey.
    const Color3B color = getColor();
    opacityModifyRGB_ = modify;
    setColor(color);
}

void AtlasNode::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    const Texture2D* texture = getTexture();
    if (!texture) // Not initialised.
        return;
    // No more quads than the atlas holds are read.
    quadCommand_.init(globalZOrder_, texture->getName(), glProgramState_, blendFunc_, textureAtlas_->getQuads(),
                      std::min(quadsToDraw_, textureAtlas_->getCapacity()), transform, flags);
    renderer->addCommand(&quadCommand_);
}

} // namespace rill
