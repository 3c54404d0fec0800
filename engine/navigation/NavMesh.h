#pragma once

#include "engine/core/Vector.h"
#include "engine/navigation/NavMeshComponents.h"
#include "engine/navigation/NavMeshGround.h"
#include "engine/scene/Scene.h"

namespace rill {

class NavMeshTiles;
class NavMeshDebugDraw;

/// Where agents can walk, kept up by Recast and Detour once it is the navigation mesh of the running scene.
class NavMesh : public SceneNavMesh {
public:
    /// Null where the ground has no room for a mesh.
    static NavMesh* create(const NavMeshGround& ground) { return make<NavMesh>(ground); }

    NavMesh();
    ~NavMesh() override;
    bool init(const NavMeshGround& ground);

    /// The component is on its node already. False where the mesh can take no more.
    bool addAgent(NavMeshAgent* agent);
    bool addObstacle(NavMeshObstacle* obstacle);
    void removeAgent(NavMeshAgent* agent);
    void removeObstacle(NavMeshObstacle* obstacle);

    void update(float delta) override;

    void setDebugDrawEnabled(bool enabled) { debugDrawEnabled_ = enabled; }
    bool isDebugDrawEnabled() const { return debugDrawEnabled_; }
    /// Nothing unless the debug view is switched on.
    void debugDraw(Renderer* renderer) override;

private:
    std::unique_ptr<NavMeshTiles> tiles_;
    std::unique_ptr<dtCrowd> crowd_;
    Vector<NavMeshAgent*> agents_;
    Vector<NavMeshObstacle*> obstacles_;
    bool debugDrawEnabled_ = false;
    std::unique_ptr<NavMeshDebugDraw> debugDraw_;
};

} // namespace rill
