/*
 * Describes one picture in a texture, holding its lengths both in pixels and in points. The
 * factories end in one initialiser that takes pixels and derives the points with the content scale
 * factor of that moment. The texture is either given or fetched from the texture cache by file
 * name on request.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <limits>

namespace rill {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // At a scale of 2, a point rectangle at (10, 20) sized 30 by 40 becomes pixels (20, 40) and 60
    // by 80, which the initialiser divides back.
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Rect pixels(rect.origin * scale, rect.size * scale);
    return createWithTexture(texture, pixels, false, Vec2::ZERO, pixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return make<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect, rotated, offset, originalSize);
}

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() = default;

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float scale = Director::getInstance()->getContentScaleFactor();
    texture_ = texture;
    rectInPixels_ = rect;
    offsetInPixels_ = offset;
    originalSizeInPixels_ = originalSize;
    rect_ = Rect(rect.origin.x / scale, rect.origin.y / scale, rect.size.width / scale, rect.size.height / scale);
    offset_ = Vec2(offset.x / scale, offset.y / scale);
    originalSize_ = Size(originalSize.width / scale, originalSize.height / scale);
    rotated_ = rotated;
    // NaN marks a missing anchor, since (0, 0) is itself a valid one.
    anchorPoint_ = Vec2(kNaN, kNaN);
    return true;
}

bool SpriteFrame::initWithTextureFilename(std::string_view filename, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize) {
    textureFilename_ = filename;
    return initWithTexture(nullptr, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = make<SpriteFrame>(&SpriteFrame::initWithTextureFilename, textureFilename_, rectInPixels_,
                                          rotated_, offsetInPixels_, originalSizeInPixels_);
    // The filename initialiser has just set the texture to null, so this must follow it.
    copy->setTexture(texture_);
    return copy;
}

Texture2D* SpriteFrame::getTexture() const {
    if (texture_ || textureFilename_.empty())
        return texture_;
    // The result is not stored, so later calls ask the cache again.
    return Director::getInstance()->getTextureCache()->addImage(textureFilename_);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    texture_ = texture;
}

} // namespace rill
