#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace rill {

/// Turns to an angle, in degrees clockwise. It goes the shorter way, but an angle far beyond a full turn keeps all
/// but one of its extra turns.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    RotateTo(float duration, float angle) : ActionInterval(duration), dstAngle_(angle, angle) {}

    RotateTo* clone() const override { return create(duration_, dstAngle_.x); }
    /// None: the turn depends on where the node stood.
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    /// Each in two halves, as the node's rotation is.
    Vec2 dstAngle_;
    Vec2 startAngle_;
    Vec2 diffAngle_;
};

/// Turns by an angle, in degrees clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle) { return create(duration, angle, angle); }
    /// Turns the two halves of the rotation separately, which shears the node.
    static RotateBy* create(float duration, float angleX, float angleY);
    /// Turns about the three axes.
    static RotateBy* create(float duration, const Vec3& angles);

    RotateBy(float duration, const Vec3& turn, bool is3D) : ActionInterval(duration), is3D_(is3D), deltaAngle_(turn) {}

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    bool is3D_;
    Vec3 deltaAngle_;
    Vec3 startAngle_;
};

/// Changes the scale to a value.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    /// Also takes the Z scale to 1.
    static ScaleTo* create(float duration, float x, float y);

    ScaleTo(float duration, const Vec3& scale) : ActionInterval(duration), scale_(scale) {}

    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    Vec3 start_;
    /// The scale to reach, or for a scale-by the factors.
    Vec3 scale_;
    Vec3 change_;
};

/// Multiplies the scale by a factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor, factor); }
    static ScaleBy* create(float duration, float x, float y, float z = 1);

    using ScaleTo::ScaleTo;

    ScaleBy* clone() const override { return create(duration_, scale_.x, scale_.y, scale_.z); }
    ScaleBy* reverse() const override { return create(duration_, 1 / scale_.x, 1 / scale_.y, 1 / scale_.z); }
    void startWithTarget(Node* target) override;
};

} // namespace rill
