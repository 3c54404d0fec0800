#include "engine/text/FontFNT.h"

#include "engine/director/Director.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontAtlas.h"

#include <limits>

namespace rill {
namespace {

std::unordered_map<std::string, std::shared_ptr<const BMFontConfiguration>> configurations;

std::shared_ptr<const BMFontConfiguration> loadFntConfiguration(const std::string& path) {
    auto& cached = configurations[path];
    if (!cached) {
        if (auto parsed = BMFontConfiguration::parseConfigFile(path))
            cached = std::make_shared<const BMFontConfiguration>(std::move(*parsed));
    }
    return cached;
}

Texture2D* loadPage(const BMFontConfiguration& configuration) {
    return Director::getInstance()->getTextureCache()->addImage(configuration.atlasName);
}

} // namespace

void FontFNT::purgeCachedData() {
    configurations.clear();
}

bool FontFNT::init(const std::string& path, Vec2 imageOffset) {
    configuration_ = loadFntConfiguration(path);
    imageOffset_ = imageOffset;
    return configuration_ && loadPage(*configuration_);
}

std::shared_ptr<FontAtlas> FontFNT::createFontAtlas() {
    Texture2D* page = loadPage(*configuration_);
    if (!page || configuration_->characters.empty() || configuration_->commonHeight == 0)
        return nullptr;

    auto atlas = std::make_shared<FontAtlas>(*this);
    atlas->addTexture(page, 0);
    atlas->setLineHeight(configuration_->commonHeight);
    const float scale = Director::getInstance()->getContentScaleFactor();
    for (const BMFontDef& character : configuration_->characters) {
        // Cut to 16 bits, a character beyond them would take the place of another one, 0x10041 that of "A".
        if (character.charID > std::numeric_limits<char16_t>::max())
            continue;
        const Vec2 corner = (character.rect.origin + imageOffset_) / scale;
        const Size size = character.rect.size / scale;
        atlas->addLetterDefinition(static_cast<char16_t>(character.charID),
                                   {.U = corner.x,
                                    .V = corner.y,
                                    .width = size.width,
                                    .height = size.height,
                                    .offsetX = static_cast<float>(character.xOffset),
                                    .offsetY = static_cast<float>(character.yOffset),
                                    .validDefinition = true,
                                    .xAdvance = character.xAdvance});
    }
    return atlas;
}

int FontFNT::getHorizontalKerningForChars(char16_t first, char16_t second) const {
    const auto found = configuration_->kernings.find({first, second});
    return found != configuration_->kernings.end() ? found->second : 0;
}

int FontFNT::getOriginalFontSize() const {
    return configuration_->fontSize;
}

} // namespace rill
