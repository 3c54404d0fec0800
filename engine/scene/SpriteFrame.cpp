#include "engine/scene/SpriteFrame.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <limits>

namespace rill {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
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
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    scale_ = Director::getInstance()->getContentScaleFactor();
    anchorPoint_.reset();
    return true;
}

bool SpriteFrame::initWithTextureFilename(std::string_view filename, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize) {
    textureFilename_ = filename;
    return initWithTexture(nullptr, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
    copy->textureFilename_ = textureFilename_;
    return copy;
}

Texture2D* SpriteFrame::getTexture() const {
    if (texture_ || textureFilename_.empty())
        return texture_;
    return Director::getInstance()->getTextureCache()->addImage(textureFilename_);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    texture_ = texture;
}

Vec2 SpriteFrame::getAnchorPoint() const {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return anchorPoint_.value_or(Vec2(kNaN, kNaN));
}

} // namespace rill
