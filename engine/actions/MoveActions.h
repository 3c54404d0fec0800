#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace rill {

/// Carries a node along a path that begins where the node is. Whatever else moves the node meanwhile moves the path
/// with it, so several of these on one node add up.
class PathAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    using ActionInterval::ActionInterval;

    /// The point of the path at `time`, from its beginning.
    virtual Vec3 offsetAt(float time) const = 0;

private:
    Vec3 origin_;
    Vec3 lastPosition_;
};

/// Moves in a straight line, by an offset in points.
class MoveBy : public PathAction {
public:
    static MoveBy* create(float duration, const Vec2& offset) { return create(duration, {offset.x, offset.y, 0}); }
    static MoveBy* create(float duration, const Vec3& offset);

    MoveBy(float duration, const Vec3& offset) : PathAction(duration), offset_(offset) {}

    MoveBy* clone() const override { return create(duration_, offset_); }
    MoveBy* reverse() const override { return create(duration_, -offset_); }

protected:
    Vec3 offsetAt(float time) const override { return offset_ * time; }

    Vec3 offset_;
};

/// Moves in a straight line to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& end) { return create(duration, {end.x, end.y, 0}); }
    static MoveTo* create(float duration, const Vec3& end);

    MoveTo(float duration, const Vec3& end) : MoveBy(duration, {}), end_(end) {}

    MoveTo* clone() const override { return create(duration_, end_); }
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec3 end_;
};

/// Moves by an offset in a number of hops, each rising `height` points above the straight line.
class JumpBy : public PathAction {
public:
    /// With a negative number of jumps, the offset and the height count as zero too.
    static JumpBy* create(float duration, const Vec2& offset, float height, int jumps);

    JumpBy(float duration, const Vec2& offset, float height, int jumps)
        : PathAction(duration), offset_(offset), height_(height), jumps_(jumps) {}

    JumpBy* clone() const override { return create(duration_, offset_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -offset_, height_, jumps_); }

protected:
    Vec3 offsetAt(float time) const override;

    Vec2 offset_;
    float height_;
    int jumps_;
};

/// Hops to a position.
class JumpTo : public JumpBy {
public:
    /// With a negative number of jumps, the position and the height count as zero too.
    static JumpTo* create(float duration, const Vec2& end, float height, int jumps);

    JumpTo(float duration, const Vec2& end, float height, int jumps) : JumpBy(duration, {}, height, jumps), end_(end) {}

    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

/// A cubic Bézier curve that begins at (0, 0).
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

/// Moves along a curve.
class BezierBy : public PathAction {
public:
    static BezierBy* create(float duration, const BezierConfig& curve);

    BezierBy(float duration, const BezierConfig& curve) : PathAction(duration), curve_(curve) {}

    BezierBy* clone() const override { return create(duration_, curve_); }
    BezierBy* reverse() const override;

protected:
    Vec3 offsetAt(float time) const override;

private:
    BezierConfig curve_;
};

} // namespace rill
