/*
 * Turns the bytes of a string into textured quads, one per byte, by computing each byte's cell in
 * a grid texture. Initialisation sets up the atlas and the first character, then hands the text to
 * setString, which grows the atlas if needed, stores the text and has the quads rebuilt. A later
 * change of colour rewrites just the vertex colours. Both paths stop at the atlas's capacity and
 * mix the colour in the same way.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"

#include <algorithm>

namespace rill {
namespace {

// With premultiply, the channels are scaled by the opacity as well: 200 at opacity 128 becomes 200
// * 128 / 255 = 100, rounded down.
Color4B vertexColor(Color3B color, std::uint8_t opacity, bool premultiply) {
    const auto fade = [opacity](std::uint8_t value) { return static_cast<std::uint8_t>(value * opacity / 255); };
    if (premultiply)
        color = {fade(color.r), fade(color.g), fade(color.b)};
    return Color4B(color, opacity);
}

} // namespace

LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::initWithString(std::string_view text, Texture2D* texture, int itemWidth, int itemHeight,
                                int firstChar) {
    if (!initWithTexture(texture, itemWidth, itemHeight, static_cast<int>(text.size())))
        return false;
    // Must be set before setString, which already maps the bytes to cells with it.
    mapStartChar_ = firstChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(std::string_view text) {
    // A label that was never initialised has no quads to write.
    if (!textureAtlas_) {
        string_ = text;
        return;
    }
    const int length = static_cast<int>(text.size());
    if (length > textureAtlas_->getTotalQuads())
        textureAtlas_->resizeCapacity(length);
    // Stored before the rebuild, because updateAtlasValues reads the text from string_ and not
    // from an argument.
    string_ = text;
    updateAtlasValues();
    setContentSize(Size(static_cast<float>(length * itemWidth_), static_cast<float>(itemHeight_)));
    // Where the atlas could not grow, only the quads that it holds are drawn.
    quadsToDraw_ = std::min(length, textureAtlas_->getCapacity());
}

void LabelAtlas::updateAtlasValues() {
    // The row length divides below, so a zero would be a division by zero.
    if (!textureAtlas_ || itemsPerRow_ == 0)
        return;
    // Where the atlas could not grow to the text, the bytes beyond it have no quad.
    const int n = std::min(static_cast<int>(string_.size()), textureAtlas_->getCapacity());
    // Texture coordinates are fractions of the image in pixels, so the cell size is scaled; the
    // vertex positions keep the unscaled item size.
    const float scale = ignoreContentScaleFactor_ ? 1 : director_->getContentScaleFactor();
    const float cellWidth = static_cast<float>(itemWidth_) * scale;
    const float cellHeight = static_cast<float>(itemHeight_) * scale;
    const Size image = getTexture()->getContentSizeInPixels();
    const auto width = static_cast<float>(itemWidth_);
    const auto height = static_cast<float>(itemHeight_);
    // The colour is the one that a change of colour or opacity gives, so that a new text keeps a faded look.
    const Color4B color = vertexColor(displayedColor_, displayedOpacity_, opacityModifyRGB_);
    for (int i = 0; i < n; ++i) {
        // The mask wraps a byte below the start character round to a high index, so that column
        // and row never turn negative. With a start of 48 and four cells a row, byte 55 gives 7:
        // column 3, row 1.
        const auto a = static_cast<std::uint8_t>((static_cast<unsigned char>(string_[i]) - mapStartChar_) & 0xFF);
        const int column = a % itemsPerRow_;
        const int row = a / itemsPerRow_;
        const float left = static_cast<float>(column) * cellWidth / image.width;
        const float right = left + cellWidth / image.width;
        const float top = static_cast<float>(row) * cellHeight / image.height;
        const float bottom = top + cellHeight / image.height;
        const float x = static_cast<float>(i) * width;
        const float nextX = static_cast<float>(i + 1) * width;
        textureAtlas_->updateQuad({.tl = {{x, height, 0}, color, {left, top}},
                                   .bl = {{x, 0, 0}, color, {left, bottom}},
                                   .tr = {{nextX, height, 0}, color, {right, top}},
                                   .br = {{nextX, 0, 0}, color, {right, bottom}}},
                                  i);
    }
}

// Positions and texture coordinates stay as updateAtlasValues left them.
void LabelAtlas::updateColor() {
    if (!textureAtlas_)
        return;
    const Color4B color = vertexColor(displayedColor_, displayedOpacity_, opacityModifyRGB_);
    const int n = std::min(static_cast<int>(string_.size()), textureAtlas_->getCapacity());
    V3F_C4B_T2F_Quad* quads = textureAtlas_->getQuads();
    for (int i = 0; i < n; ++i) {
        V3F_C4B_T2F_Quad quad = quads[i];
        quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
        textureAtlas_->updateQuad(quad, i);
    }
}

std::string LabelAtlas::getDescription() const {
    return StringUtils::format("<LabelAtlas | Tag = %d, Label = '%s'>", tag_, string_.c_str());
}

} // namespace rill
