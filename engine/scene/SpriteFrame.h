#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/PolygonInfo.h"

#include <cmath>
#include <string>
#include <string_view>

namespace rill {

class Texture2D;

/// One picture inside a texture, with what it takes to undo the packer's turning and trimming.
///
/// Rectangles count from the texture's top left corner. That of a rotated frame, which is stored turned 90 degrees
/// clockwise, still has the picture's upright width and height. Getters give points unless they say pixels.
class SpriteFrame : public Ref, public Clonable {
public:
    /// An upright, untrimmed frame; `rect` is in points.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    /// All lengths are in pixels.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    SpriteFrame();
    ~SpriteFrame() override;
    /// All lengths are in pixels.
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    /// As above, for a texture that is loaded only when it is asked for.
    bool initWithTextureFilename(std::string_view filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize);
    /// An autoreleased copy, without the mesh and the anchor point.
    SpriteFrame* clone() const override;

    Texture2D* getTexture() const;
    void setTexture(Texture2D* texture);

    const Rect& getRect() const { return rect_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    bool isRotated() const { return rotated_; }
    /// From the centre of the untrimmed picture to that of the trimmed one.
    const Vec2& getOffset() const { return offset_; }
    const Vec2& getOffsetInPixels() const { return offsetInPixels_; }
    /// The size before trimming.
    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }

    /// The anchor point that a sprite takes along with the frame. Both coordinates are NaN where there is none.
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    bool hasAnchorPoint() const { return !std::isnan(anchorPoint_.x); }

    const PolygonInfo& getPolygonInfo() const { return polygonInfo_; }
    void setPolygonInfo(const PolygonInfo& info) { polygonInfo_ = info; }
    bool hasPolygonInfo() const { return !polygonInfo_.empty(); }

private:
    // The point values are those in pixels divided by the content scale factor when the frame was made.
    Vec2 offset_;
    Vec2 anchorPoint_; ///< Every initialiser clears it to NaN.
    Size originalSize_;
    Rect rectInPixels_;
    bool rotated_ = false;
    Rect rect_;
    Vec2 offsetInPixels_;
    Size originalSizeInPixels_;
    RefPtr<Texture2D> texture_;
    std::string textureFilename_;
    PolygonInfo polygonInfo_;
};

} // namespace rill
