#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/PolygonInfo.h"

#include <optional>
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

    Rect getRect() const { return {rect_.origin / scale_, rect_.size / scale_}; }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    /// From the centre of the untrimmed picture to that of the trimmed one.
    Vec2 getOffset() const { return offset_ / scale_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    /// The size before trimming.
    Size getOriginalSize() const { return originalSize_ / scale_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }

    /// The anchor point that a sprite takes along with the frame. Both coordinates are NaN where there is none.
    Vec2 getAnchorPoint() const;
    void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    bool hasAnchorPoint() const { return anchorPoint_.has_value(); }

    const PolygonInfo& getPolygonInfo() const { return polygonInfo_; }
    void setPolygonInfo(const PolygonInfo& info) { polygonInfo_ = info; }
    bool hasPolygonInfo() const { return !polygonInfo_.empty(); }

private:
    RefPtr<Texture2D> texture_;
    std::string textureFilename_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
    float scale_ = 1; ///< Pixels per point when the frame was made.
    bool rotated_ = false;
    std::optional<Vec2> anchorPoint_;
    PolygonInfo polygonInfo_;
};

} // namespace rill
