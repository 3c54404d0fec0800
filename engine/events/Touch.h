#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace rill {

/// One finger, or the mouse button, from going down to coming up.
///
/// Locations are in world coordinates. Those "in view" are design units from the view port's top left, y downwards.
class Touch : public Ref {
public:
    /// A small number that no other live touch has; a later touch may reuse it.
    int getId() const { return id_; }

    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;

    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previousPoint_; }
    Vec2 getStartLocationInView() const { return startPoint_; }

    float getCurrentForce() const { return force_; }
    float getMaxForce() const { return maxForce_; }

    /// Moves the touch to a point in view. The first call also sets its start and previous points.
    void setTouchInfo(int id, float x, float y, float force = 0, float maxForce = 0);

private:
    int id_ = 0;
    bool startCaptured_ = false;
    Vec2 startPoint_;
    Vec2 point_;
    Vec2 previousPoint_;
    float force_ = 0;
    float maxForce_ = 0;
};

} // namespace rill
