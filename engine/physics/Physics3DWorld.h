#pragma once

#include "engine/core/Vector.h"
#include "engine/physics/Physics3DObject.h"
#include "engine/scene/Scene.h"

namespace rill {

/// Rigid bodies in space, simulated by Bullet once the world is the 3D physics world of the running scene.
class Physics3DWorld : public ScenePhysics3DWorld {
public:
    static Physics3DWorld* create(const Vec3& gravity = {0, -9.8f, 0}) { return make<Physics3DWorld>(gravity); }

    explicit Physics3DWorld(const Vec3& gravity);
    ~Physics3DWorld() override;

    /// A collision callback may do either. A body added starts where its node stands.
    void addObject(Physics3DObject* object);
    void removeObject(Physics3DObject* object);

    void stepSimulate(float delta) override;

    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const override;
    void debugDraw(Renderer* renderer) override;

    /// Asks the next step to find out again whether any object wants to hear of its collisions.
    void setNeedCollisionCheckingDirty() { collisionCheckingDirty_ = true; }

private:
    struct Dynamics;
    class DebugDrawer;

    void collisionChecking();

    std::unique_ptr<Dynamics> dynamics_;
    Vector<Physics3DObject*> objects_;
    bool collisionCheckingDirty_ = false;
    bool needCollisionChecking_ = false;
    bool ghostPairsDirty_ = false;
    std::unique_ptr<DebugDrawer> debugDrawer_;
};

} // namespace rill
