#include "engine/text/LabelAtlas.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

#include <algorithm>

namespace rill {
namespace {

/// A quad over `bounds` that shows the part `source` of an image, counted from its top left corner.
V3F_C4B_T2F_Quad makeQuad(const Rect& bounds, const Rect& source, Size imageSize, Color4B color) {
    const auto corner = [&](float x, float y) {
        const Vec2 position = bounds.origin + bounds.size.at({x, y});
        const Vec2 texel = source.origin + source.size.at({x, 1 - y});
        return V3F_C4B_T2F{{position.x, position.y, 0}, color, {texel.x / imageSize.width, texel.y / imageSize.height}};
    };
    return {.tl = corner(0, 1), .bl = corner(0, 0), .tr = corner(1, 1), .br = corner(1, 0)};
}

Color4B vertexColor(Color3B color, std::uint8_t opacity, bool premultiply) {
    const auto fade = [opacity](std::uint8_t value) { return static_cast<std::uint8_t>(value * opacity / 255); };
    if (premultiply)
        color = {fade(color.r), fade(color.g), fade(color.b)};
    return Color4B(color, opacity);
}

} // namespace

bool LabelAtlas::initWithString(std::string_view text, Texture2D* texture, int itemWidth, int itemHeight,
                                int firstChar) {
    if (!initWithTexture(texture, itemWidth, itemHeight, static_cast<int>(text.size())))
        return false;
    mapStartChar_ = firstChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(std::string_view text) {
    string_ = text;
    if (!textureAtlas_)
        return;
    const int length = static_cast<int>(text.size());
    if (length > textureAtlas_->getTotalQuads())
        textureAtlas_->resizeCapacity(length);
    quadsToDraw_ = std::min(length, textureAtlas_->getCapacity());
    updateAtlasValues();
    setContentSize(Size(length * itemWidth_, itemHeight_));
}

void LabelAtlas::updateAtlasValues() {
    if (!textureAtlas_ || itemsPerRow_ == 0)
        return;
    const Size item(itemWidth_, itemHeight_);
    const Size cell = item * (ignoreContentScaleFactor_ ? 1 : director_->getContentScaleFactor());
    const Size image = getTexture()->getContentSizeInPixels();
    // The colour is the one that a change of colour or opacity gives, so that a new text keeps a faded look.
    const Color4B color = vertexColor(displayedColor_, displayedOpacity_, opacityModifyRGB_);
    for (int i = 0; i < quadsToDraw_; ++i) {
        const auto index = static_cast<std::uint8_t>(string_[i] - mapStartChar_);
        const Rect source(cell.at(Vec2(index % itemsPerRow_, index / itemsPerRow_)), cell);
        textureAtlas_->updateQuad(makeQuad(Rect(Vec2(i * itemWidth_, 0), item), source, image, color), i);
    }
}

std::string LabelAtlas::getDescription() const {
    return StringUtils::format("<LabelAtlas | Tag = %d, Label = '%s'>", tag_, string_.c_str());
}

} // namespace rill
