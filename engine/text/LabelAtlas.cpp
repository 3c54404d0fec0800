#include "engine/text/LabelAtlas.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/text/GlyphQuads.h"

#include <algorithm>

namespace rill {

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
