#pragma once

#include "engine/core/Vector.h"
#include "engine/physics/Physics3DObject.h"
#include "engine/scene/Scene.h"

namespace rill {

/// Rigid bodies in space, simulated by Bullet once the world is attached to the running scene.
class Physics3DWorld : public SceneSimulation {
public:
    static Physics3DWorld* create(const Vec3& gravity = {0, -9.8f, 0}) { return make<Physics3DWorld>(gravity); }

    explicit Physics3DWorld(const Vec3& gravity);
    ~Physics3DWorld() override;

    /// A collision callback may do either.
    void addObject(Physics3DObject* object);
    void removeObject(Physics3DObject* object);

    void stepSimulate(float delta);

    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const override { return debugDrawer_ != nullptr; }
    void debugDraw(Renderer* renderer) override;

    Kind getKind() const override { return Kind::Physics3D; }
    void step(float delta) override { stepSimulate(delta); }

private:
    struct Dynamics;
    class DebugDrawer;

    void refreshGhostPairs();
    void reportCollisions();

    std::unique_ptr<DebugDrawer> debugDrawer_;
    std::unique_ptr<Dynamics> dynamics_;
    Vector<Physics3DObject*> objects_;
};

} // namespace rill
