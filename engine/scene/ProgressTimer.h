#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/VertexTypes.h"
#include "engine/scene/Node.h"

#include <memory>

namespace rill {

class Sprite;

/// A gauge that shows a share of a sprite: a sector swept clockwise from twelve o'clock, or a bar. The sprite is not a
/// child; it lends its picture, colour and blend function. Points are fractions of it, from its bottom left corner.
///
/// The shape is built when the percentage changes, so choose the type, midpoint and change rate first.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// A timer without a sprite draws nothing.
    static ProgressTimer* create(Sprite* sprite) { return make<ProgressTimer>(&ProgressTimer::initWithSprite, sprite); }

    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    /// From 0 to 100; other values are clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// A new type shows nothing until the percentage next changes.
    void setType(Type type);
    Type getType() const { return type_; }

    /// The centre of the sector, or the point from which the bar grows.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }

    /// How far each axis of the bar follows the percentage: at 0 it always shows whole. (1, 0) fills sideways.
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    /// Reversed, the sector sweeps counter-clockwise, and of a bar the parts to its left and right show.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverseDirection_; }

    /// Also takes the sprite's content size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    void setAnchorPoint(const Vec2& anchor) override { Node::setAnchorPoint(anchor); }
    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    /// The colour and the opacity are the sprite's.
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;
    const Color3B& getColor() const override;
    void setColor(const Color3B& color) override;

protected:
    void updateColor() override;

private:
    void updateProgress();
    void updateRadial();
    void updateBar();
    /// A corner of the sprite, in the order a sweep passes them from twelve o'clock; (0, 0) past the fourth.
    Vec2 boundaryTexCoord(int index) const;
    Vec2 vertexFromAlphaPoint(Vec2 alpha) const;
    Tex2F textureCoordFromAlphaPoint(Vec2 alpha) const;
    void setVertex(int index, Vec2 alpha);
    /// Frees the shape; it is built again at the next update.
    void freeVertexData();
    void onDraw(const Mat4& transform, std::uint32_t flags);

    Type type_ = Type::Radial;
    Vec2 midpoint_ = anchor::kCenter;
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
    RefPtr<Sprite> sprite_;
    int vertexDataCount_ = 0;
    std::unique_ptr<V2F_C4B_T2F[]> vertexData_;
    CustomCommand command_;
    bool reverseDirection_ = false;
    // Where the draw callback finds its transform and flags: a matrix held by the callback itself would cost an
    // allocation each frame.
    Mat4 drawTransform_;
    std::uint32_t drawFlags_ = 0;
};

} // namespace rill
