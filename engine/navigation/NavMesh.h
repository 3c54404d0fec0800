#pragma once

#include "engine/core/Vector.h"
#include "engine/navigation/NavMeshComponents.h"
#include "engine/navigation/NavMeshGround.h"
#include "engine/scene/Scene.h"

namespace rill {

class NavMeshTiles;
class NavMeshDebugDraw;

/// Where agents can walk, kept up by Recast and Detour once it is attached to the running scene.
class NavMesh : public SceneSimulation {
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

    void update(float delta);

    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const override { return debugDraw_ != nullptr; }
    void debugDraw(Renderer* renderer) override;

    Kind getKind() const override { return Kind::Navigation; }
    void step(float delta) override { update(delta); }

private:
    std::unique_ptr<NavMeshTiles> tiles_;
    std::unique_ptr<dtCrowd> crowd_;
    std::unique_ptr<NavMeshDebugDraw> debugDraw_;
    Vector<NavMeshAgent*> agents_;
    Vector<NavMeshObstacle*> obstacles_;
};

} // namespace rill
