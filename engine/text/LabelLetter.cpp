#include "engine/text/LabelLetter.h"

#include "engine/renderer/TextureAtlas.h"

namespace rill {

void LabelLetter::setVisible(bool visible) {
    letterVisible_ = visible;
    updateColor();
}

// The corners are those of the texture rectangle at the offset position, in the label's space; a flipped letter
// mirrors its texture coordinates.
void LabelLetter::updateTransform() {
    if (!isDirty() || !textureAtlas_)
        return;
    placeQuad(getNodeToParentTransform(), positionZ_);
    textureAtlas_->updateQuad(quad_, atlasIndex_);
    recursiveDirty_ = false;
    setDirty(false);
}

void LabelLetter::updateColor() {
    if (!textureAtlas_)
        return;
    const std::uint8_t opacity = letterVisible_ ? displayedOpacity_ : 0;
    const float weight = opacityModifyRGB_ ? opacity / 255.0f : 1;
    const auto weighted = [weight](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * weight); };
    const Color4B color(weighted(displayedColor_.r), weighted(displayedColor_.g), weighted(displayedColor_.b), opacity);
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = color;
    textureAtlas_->updateQuad(quad_, atlasIndex_);
}

} // namespace rill
