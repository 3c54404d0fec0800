#include "engine/text/FontCharMap.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/FontAtlas.h"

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
    : texture_(texture), itemWidth_(itemWidth), itemHeight_(itemHeight), mapStartChar_(firstChar) {}

FontCharMap::~FontCharMap() = default;

FontAtlas* FontCharMap::createFontAtlas() {
    auto* atlas = new FontAtlas(*this);
    atlas->addTexture(texture_, 0);
    atlas->setLineHeight(itemHeight_);

    const Size image = texture_->getContentSizeInPixels();
    const int columns = static_cast<int>(image.width / itemWidth_);
    const int rows = static_cast<int>(image.height / itemHeight_);
    const Size cell = Size(itemWidth_, itemHeight_) / Director::getInstance()->getContentScaleFactor();
    for (int i = 0; i < rows * columns; ++i) {
        const int row = i / columns;
        atlas->addLetterDefinition(static_cast<char16_t>(mapStartChar_ + i), {.U = cell.width * (i % columns),
                                                                              .V = cell.height * row,
                                                                              .width = cell.width,
                                                                              .height = cell.height,
                                                                              .validDefinition = true,
                                                                              .xAdvance = itemWidth_});
    }
    return atlas;
}

} // namespace rill
