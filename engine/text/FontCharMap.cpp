#include "engine/text/FontCharMap.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/FontAtlas.h"

#include <new>

namespace rill {

FontCharMap* FontCharMap::create(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile, 1);
    ValueMap map = files->getValueMapFromFile(path);
    const std::string folder = path.substr(0, path.rfind('/')) + '/';
    return create(folder + map["textureFilename"].asString(), map["itemWidth"].asInt(), map["itemHeight"].asInt(),
                  map["firstChar"].asInt());
}

FontCharMap* FontCharMap::create(const std::string& imageFile, int itemWidth, int itemHeight, int firstChar) {
    return create(Director::getInstance()->getTextureCache()->addImage(imageFile), itemWidth, itemHeight, firstChar);
}

FontCharMap* FontCharMap::create(Texture2D* texture, int itemWidth, int itemHeight, int firstChar) {
    return make<FontCharMap>(texture, itemWidth, itemHeight, firstChar);
}

FontCharMap::FontCharMap(Texture2D* texture, int itemWidth, int itemHeight, int firstChar)
    : texture_(texture), mapStartChar_(firstChar), itemWidth_(itemWidth), itemHeight_(itemHeight) {}

FontCharMap::~FontCharMap() = default;

FontAtlas* FontCharMap::createFontAtlas() {
    auto* atlas = new (std::nothrow) FontAtlas(*this);
    if (!atlas)
        return nullptr;
    const Size image = texture_->getContentSizeInPixels();
    atlas->setLineHeight(static_cast<float>(itemHeight_));
    const auto rows = static_cast<int>(image.height / static_cast<float>(itemHeight_));
    const auto columns = static_cast<int>(image.width / static_cast<float>(itemWidth_));

    const float scale = Director::getInstance()->getContentScaleFactor();
    FontLetterDefinition definition{.width = static_cast<float>(itemWidth_) / scale,
                                    .height = static_cast<float>(itemHeight_) / scale,
                                    .offsetX = 0,
                                    .offsetY = 0,
                                    .textureID = 0,
                                    .validDefinition = true,
                                    .xAdvance = itemWidth_};
    int character = mapStartChar_;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column, ++character) {
            definition.U = static_cast<float>(itemWidth_ * column) / scale;
            definition.V = static_cast<float>(itemHeight_ * row) / scale;
            atlas->addLetterDefinition(static_cast<char16_t>(character), definition);
        }
    }
    atlas->addTexture(texture_, 0);
    return atlas;
}

} // namespace rill
