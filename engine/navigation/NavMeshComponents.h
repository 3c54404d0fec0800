#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

class dtCrowd;
class dtTileCache;
struct dtCrowdAgentParams;

namespace rill {

/// What a node has on a `NavMesh`: an upright cylinder that stands at the node's position. Y is up.
class NavMeshComponent : public Component {
public:
    /// Which way the position is copied around each step; they may be combined.
    static constexpr int kNodeToNavigation = 1;
    static constexpr int kNavigationToNode = 2;

    void setSyncFlags(int flags) { syncFlags_ = flags; }

    void setSize(float radius, float height);
    float getRadius() const { return radius_; }
    float getHeight() const { return height_; }

protected:
    NavMeshComponent(std::string_view name, float radius, float height);

    bool syncs(int flag) const { return owner_ && (syncFlags_ & flag) != 0; }
    Vec3 ownerPosition() const;
    void moveOwnerTo(const Vec3& worldPosition);

private:
    float radius_;
    float height_;
    int syncFlags_ = kNodeToNavigation | kNavigationToNode;
};

/// Walks its node to a destination, round obstacles and other agents.
class NavMeshAgent : public NavMeshComponent {
public:
    /// Called every step of a walk, with the seconds that it has lasted.
    using MoveCallback = std::function<void(NavMeshAgent*, float)>;

    static NavMeshAgent* create(float radius, float height, float speed) {
        return make<NavMeshAgent>(radius, height, speed);
    }
    NavMeshAgent(float radius, float height, float speed) : NavMeshComponent("agent", radius, height), speed_(speed) {}

    /// Takes effect at the next step, or once the agent has left the off-mesh connection that it is on.
    void move(const Vec3& destination, MoveCallback callback = {});
    bool isMoving() const { return moving_; }

    /// Turns the node so that its z axis points the way it walks.
    void setAutoOrientation(bool enabled) { autoOrientation_ = enabled; }

private:
    friend class NavMesh;

    dtCrowdAgentParams parameters() const;
    bool addTo(dtCrowd& crowd);
    void removeFrom(dtCrowd& crowd);
    void preUpdate(dtCrowd& crowd, float delta);
    void postUpdate(dtCrowd& crowd);
    void requestMove(dtCrowd& crowd);

    float speed_;
    int id_ = -1;
    std::optional<Vec3> requestedDestination_;
    MoveCallback onMove_;
    float moveTime_ = 0;
    bool moving_ = false;
    bool autoOrientation_ = true;
};

/// Cuts its cylinder out of the mesh.
class NavMeshObstacle : public NavMeshComponent {
public:
    static NavMeshObstacle* create(float radius, float height) { return make<NavMeshObstacle>(radius, height); }
    NavMeshObstacle(float radius, float height) : NavMeshComponent("obstacle", radius, height) {}

private:
    friend class NavMesh;

    bool addTo(dtTileCache& tiles);
    void removeFrom(dtTileCache& tiles);
    void preUpdate(dtTileCache& tiles);
    void postUpdate(dtTileCache& tiles);

    unsigned reference_ = 0;
};

} // namespace rill
