#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace rill {

// The moves carry a node along a path that begins where the node is. Whatever else moves the node meanwhile moves the
// path with it, so several of them on one node add up.

/// Moves in a straight line, by an offset in points.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& offset) { return create(duration, {offset.x, offset.y, 0}); }
    static MoveBy* create(float duration, const Vec3& offset);

    MoveBy(float duration, const Vec3& offset) : ActionInterval(duration), positionDelta_(offset) {}

    MoveBy* clone() const override { return create(duration_, positionDelta_); }
    MoveBy* reverse() const override { return create(duration_, -positionDelta_); }
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    Vec3 positionDelta_;
    Vec3 startPosition_;
    Vec3 previousPosition_;
};

/// Moves in a straight line to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& end) { return create(duration, {end.x, end.y, 0}); }
    static MoveTo* create(float duration, const Vec3& end);

    MoveTo(float duration, const Vec3& end) : MoveBy(duration, {}), endPosition_(end) {}

    MoveTo* clone() const override { return create(duration_, endPosition_); }
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec3 endPosition_;
};

/// Moves by an offset in a number of hops, each rising `height` points above the straight line.
class JumpBy : public ActionInterval {
public:
    /// With a negative number of jumps, the offset and the height count as zero too.
    static JumpBy* create(float duration, const Vec2& offset, float height, int jumps);

    JumpBy(float duration, const Vec2& offset, float height, int jumps)
        : ActionInterval(duration), delta_(offset), height_(height), jumps_(jumps) {}

    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    Vec2 startPosition_;
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 previousPosition_;
};

/// Hops to a position.
class JumpTo : public JumpBy {
public:
    /// With a negative number of jumps, the position and the height count as zero too.
    static JumpTo* create(float duration, const Vec2& end, float height, int jumps);

    JumpTo(float duration, const Vec2& end, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), endPosition_(end) {}

    JumpTo* clone() const override { return create(duration_, endPosition_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 endPosition_;
};

/// A cubic Bézier curve that begins at (0, 0).
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

/// Moves along a curve.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& curve);

    BezierBy(float duration, const BezierConfig& curve) : ActionInterval(duration), config_(curve) {}

    BezierBy* clone() const override { return create(duration_, config_); }
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    BezierConfig config_;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

} // namespace rill
