/*
 * Stores a touch's points as given, in view, and converts them to world coordinates at each
 * request.
 */
#include "engine/events/Touch.h"

#include "engine/director/Director.h"

#include <utility>

namespace rill {

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(point_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousPoint_);
}

Vec2 Touch::getStartLocation() const {
    return Director::getInstance()->convertToGL(startPoint_);
}

void Touch::setTouchInfo(int id, float x, float y, float force, float maxForce) {
    id_ = id;
    // After calls at (10, 20) and then (13, 20), the previous and start points are both (10, 20).
    previousPoint_ = std::exchange(point_, {x, y});
    force_ = force;
    maxForce_ = maxForce;
    if (!std::exchange(startCaptured_, true))
        startPoint_ = previousPoint_ = point_;
}

} // namespace rill
