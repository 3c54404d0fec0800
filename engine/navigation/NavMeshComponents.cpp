/*
 * Keeps a scene node in step with its counterpart in Detour, a crowd agent or a tile cache
 * obstacle. addTo() registers the component and keeps the id or reference that the later calls
 * look it up by, until removeFrom() gives it back. In between, preUpdate() carries the node's
 * position and size to Detour, and postUpdate() brings Detour's result back, each only if its sync
 * flag is set. The base class converts between the parent's space, where a node's position is
 * kept, and the world space of the mesh.
 */
#include "engine/navigation/NavMeshComponents.h"

#include "engine/scene/Node.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourTileCache.h>

#include <cmath>

namespace rill {

namespace {

Vec3 toVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

std::array<float, 3> toArray(const Vec3& v) {
    return {v.x, v.y, v.z};
}

} // namespace

NavMeshComponent::NavMeshComponent(std::string_view name, float radius, float height)
    : radius_(radius), height_(height) {
    name_ = name;
}

void NavMeshComponent::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
}

// The node's position is relative to its parent, so the parent's transform takes it to the world.
// Without a parent it is a world position already, and without an owner the result is the origin.
Vec3 NavMeshComponent::ownerPosition() const {
    if (!owner_)
        return {};
    const Node* parent = owner_->getParent();
    return parent ? parent->getNodeToWorldTransform().transformPoint(owner_->getPosition3D()) : owner_->getPosition3D();
}

// The reverse of ownerPosition(): under a parent that is only shifted by (10, 0, 0), the world
// point (12, 0, 3) is stored as (2, 0, 3). It needs an owner, which callers make sure of through
// syncs().
void NavMeshComponent::moveOwnerTo(const Vec3& worldPosition) {
    const Node* parent = owner_->getParent();
    owner_->setPosition3D(parent ? parent->getWorldToNodeTransform().transformPoint(worldPosition) : worldPosition);
}

// Only notes the request, which preUpdate() passes on; a second call before then replaces the
// first. The callback changes at once, even for a walk already under way.
void NavMeshAgent::move(const Vec3& destination, MoveCallback callback) {
    requestedDestination_ = destination;
    onMove_ = std::move(callback);
}

dtCrowdAgentParams NavMeshAgent::parameters() const {
    dtCrowdAgentParams parameters{};
    parameters.radius = getRadius();
    parameters.height = getHeight();
    parameters.maxSpeed = speed_;
    // Full speed is reached in a quarter of a second, whatever the speed is.
    parameters.maxAcceleration = 4 * speed_;
    // Both ranges grow with the agent: a radius of 0.5 looks 5 units around for collisions and
    // 12.5 along the path.
    parameters.collisionQueryRange = 10 * getRadius();
    parameters.pathOptimizationRange = 25 * getRadius();
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return parameters;
}

bool NavMeshAgent::addTo(dtCrowd& crowd) {
    const dtCrowdAgentParams wanted = parameters();
    // Detour answers -1 when the crowd is full, the same value that id_ has off the mesh.
    id_ = crowd.addAgent(toArray(ownerPosition()).data(), &wanted);
    return id_ >= 0;
}

void NavMeshAgent::removeFrom(dtCrowd& crowd) {
    // With id_ back at -1, the crowd finds no agent for it, which preUpdate() relies on.
    crowd.removeAgent(std::exchange(id_, -1));
    moving_ = false;
}

void NavMeshAgent::preUpdate(dtCrowd& crowd, float delta) {
    if (moving_) {
        moveTime_ += delta;
        // Calls a copy, since the callback may call move() and so replace onMove_ while it runs.
        if (const MoveCallback callback = onMove_)
            callback(this, moveTime_);
    }
    dtCrowdAgent* agent = crowd.getEditableAgent(id_);
    if (!agent) // The callback has taken it off the mesh.
        return;
    if (syncs(kNodeToNavigation)) {
        std::ranges::copy(toArray(ownerPosition()), agent->npos);
        // The other parameters are derived from the radius and the speed or are constant, so these
        // three comparisons catch every change.
        if (const dtCrowdAgentParams wanted = parameters(); wanted.radius != agent->params.radius ||
                                                            wanted.height != agent->params.height ||
                                                            wanted.maxSpeed != agent->params.maxSpeed)
            crowd.updateAgentParameters(id_, &wanted);
    }
    // On an off-mesh connection the request stays where it is and is tried again at the next step.
    if (requestedDestination_ && crowd.getNavMeshQuery() && agent->state != DT_CROWDAGENT_STATE_OFFMESH)
        requestMove(crowd);
}

void NavMeshAgent::requestMove(dtCrowd& crowd) {
    moving_ = true;
    moveTime_ = 0;
    // Emptying the request sends it once. The callback was handled earlier in the step, so its
    // first call for this walk comes a step later.
    const auto destination = toArray(*std::exchange(requestedDestination_, std::nullopt));
    dtPolyRef polygon = 0;
    float nearest[3] = {};
    // Detour walks to a point on a polygon, so the destination is moved to the nearest one within
    // the crowd's query extents.
    crowd.getNavMeshQuery()->findNearestPoly(destination.data(), crowd.getQueryExtents(), crowd.getFilter(0), &polygon,
                                             nearest);
    crowd.requestMoveTarget(id_, polygon, nearest);
}

void NavMeshAgent::postUpdate(dtCrowd& crowd) {
    const dtCrowdAgent* agent = crowd.getAgent(id_);
    const Vec3 position = toVec3(agent->npos);
    // Arrival is within half a radius of the target, 0.25 for a radius of 0.5. It is tested before
    // the sync flag, so isMoving() also ends for a node that is not moved.
    if (moving_ && (toVec3(agent->targetPos) - position).length() < getRadius() / 2)
        moving_ = false;
    if (!syncs(kNavigationToNode))
        return;

    moveOwnerTo(position);
    Vec3 heading = toVec3(agent->vel);
    // At less than a hundredth of its speed the agent has no clear direction, and the node keeps
    // the way it faces.
    if (!autoOrientation_ || heading.length() < speed_ / 100)
        return;
    // The velocity is in world space, but the rotation set below is relative to the parent.
    if (const Node* parent = owner_->getParent())
        parent->getWorldToNodeTransform().transformVector(heading, &heading);
    // The angle is measured from z towards x: a heading of (1, 0, 0) gives 90 degrees, which turns
    // the z axis onto x.
    owner_->setRotationQuat(Quaternion({0, 1, 0}, std::atan2(heading.x, heading.z)));
}

bool NavMeshObstacle::addTo(dtTileCache& tiles) {
    return dtStatusSucceed(tiles.addObstacle(toArray(ownerPosition()).data(), getRadius(), getHeight(), &reference_));
}

void NavMeshObstacle::removeFrom(dtTileCache& tiles) {
    // Detour uses 0 for no obstacle, so a lookup after this finds nothing.
    tiles.removeObstacle(std::exchange(reference_, 0));
}

void NavMeshObstacle::preUpdate(dtTileCache& tiles) {
    if (!syncs(kNodeToNavigation))
        return;
    const dtTileCacheObstacle* obstacle = tiles.getObstacleByRef(reference_);
    if (obstacle && toVec3(obstacle->cylinder.pos) == ownerPosition() && obstacle->cylinder.radius == getRadius() &&
        obstacle->cylinder.height == getHeight())
        return;
    // An obstacle in the cache cannot be moved, so it is replaced under a new reference. The
    // comparison above spares a resting one this, since each change has the tiles under it
    // rebuilt.
    removeFrom(tiles);
    addTo(tiles);
}

void NavMeshObstacle::postUpdate(dtTileCache& tiles) {
    const dtTileCacheObstacle* obstacle = tiles.getObstacleByRef(reference_);
    if (!obstacle || !syncs(kNavigationToNode))
        return;
    // With only this direction on, the node is held where the obstacle was added, and its size is
    // put back too.
    moveOwnerTo(toVec3(obstacle->cylinder.pos));
    setSize(obstacle->cylinder.radius, obstacle->cylinder.height);
}

} // namespace rill
