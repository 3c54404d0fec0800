#include "game/flipbook/FlipbookSprite.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace bramfin::Flipbook {

FlipbookSpriteTexture GetFlipbookSpriteTexture(const std::string& lookupPath) {
    const std::string_view fileName = std::string_view(lookupPath).substr(fileNameOffset(lookupPath));
    if (const rill::SpriteFrame* frame = rill::SpriteFrameCache::getInstance()->getSpriteFrameByName(fileName);
        frame && frame->getTexture())
        return {frame->getTexture(), frame->getRect(), frame->isRotated()};
    if (rill::Texture2D* texture = rill::Director::getInstance()->getTextureCache()->addImage(lookupPath))
        return {texture, rill::Rect{{}, texture->getContentSize()}, false};
    return {};
}

// Each definition makes its own sprites, which go with the last definition or node that holds them, in place of one
// registry of sprites by path that unloading a definition empties. Shared by path, a sheet's frame that one animation
// brought would stand in for another animation's file of the same path, and a node still playing a definition that
// was unloaded would draw from freed sprites; the textures are shared by the texture cache all the same.
std::shared_ptr<const FlipbookSprite> LoadFlipbookSprite(const std::string& imagePath) {
    const std::string fileName = imagePath.substr(fileNameOffset(imagePath));
    const std::string lookupPath = fileName.find('.') == std::string::npos ? imagePath + ".png" : imagePath;
    const FlipbookSpriteTexture found = GetFlipbookSpriteTexture(lookupPath);
    if (!found.texture) {
        rill::showMessageBox(fileName + " is missing.", "Error");
        return nullptr;
    }
    const float scale = rill::Director::getInstance()->getContentScaleFactor();
    const rill::Rect pixels(found.rect.origin * scale, found.rect.size * scale);
    return std::make_shared<FlipbookSprite>(imagePath, found.texture, pixels, found.rotated);
}

FlipbookSprite::FlipbookSprite(std::string imagePath, rill::Texture2D* texture, const rill::Rect& pixels, bool rotated)
    : imagePath_(std::move(imagePath)), texture_(texture) {
    const rill::Size sheet = texture->getContentSizeInPixels();
    const float width = pixels.size.width;
    const float height = pixels.size.height;
    // `right` and `down` are 0 or 1. A rotated frame lies a quarter turn clockwise in its sheet.
    const auto corner = [&](float right, float down) {
        const rill::Vec2 texel = pixels.origin + (rotated ? rill::Vec2{(1 - down) * height, right * width}
                                                          : rill::Vec2{right * width, down * height});
        return rill::V3F_C4B_T2F{{(right - 0.5f) * width, (0.5f - down) * height, 0},
                                 rill::Color4B::WHITE,
                                 {texel.x / sheet.width, texel.y / sheet.height}};
    };
    quad_ = {.tl = corner(0, 0), .bl = corner(0, 1), .tr = corner(1, 0), .br = corner(1, 1)};
}

} // namespace bramfin::Flipbook
