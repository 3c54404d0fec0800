#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace rill {

class ScopedListener;

// Worlds that may be simulated alongside a scene. They live in libraries of their own, which the scene knows only
// through what it asks of them each frame.

/// A 2D physics world. The engine builds none.
class ScenePhysicsWorld : public Ref {
public:
    /// Whether the scene steps the world each frame.
    virtual bool isAutoStep() const = 0;
    /// `userCall` is false for the scene's own step.
    virtual void update(float delta, bool userCall) = 0;
};

/// A 3D physics world.
class ScenePhysics3DWorld : public Ref {
public:
    virtual void stepSimulate(float delta) = 0;
    virtual bool isDebugDrawEnabled() const = 0;
    virtual void debugDraw(Renderer* renderer) = 0;
};

/// A navigation mesh. It draws its debug view when that is switched on.
class SceneNavMesh : public Ref {
public:
    virtual void update(float delta) = 0;
    virtual void debugDraw(Renderer* renderer) = 0;
};

/// The root of a screen. It is as large as the window, and is drawn once for each camera inside it.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }

    Scene();
    ~Scene() override;
    bool init() override;
    std::string getDescription() const override;

    /// The cameras that have entered with the scene, by ascending render order.
    const std::vector<Camera*>& getCameras();
    /// The child that every scene starts with; null once it has been removed.
    Camera* getDefaultCamera() const;
    void setCameraOrderDirty() { cameraOrderDirty_ = true; }

    virtual void render(Renderer* renderer);

    /// Spares the default camera, which `removeAllChildrenWithCleanup` does not.
    void removeAllChildren() override;

    /// Each world is stepped before the frame is drawn. The 3D physics world shows its debug view through its debug
    /// camera, or through the last camera of the default flag where it has none; the navigation mesh through its
    /// debug camera alone.
    void setPhysicsWorld(ScenePhysicsWorld* world) { physicsWorld_ = world; }
    ScenePhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }
    void setPhysics3DWorld(ScenePhysics3DWorld* world) { physics3DWorld_ = world; }
    ScenePhysics3DWorld* getPhysics3DWorld() const { return physics3DWorld_; }
    void setPhysics3DDebugCamera(Camera* camera);
    void setNavMesh(SceneNavMesh* mesh) { navMesh_ = mesh; }
    SceneNavMesh* getNavMesh() const { return navMesh_; }
    void setNavMeshDebugCamera(Camera* camera);
    void stepPhysicsAndNavigation(float delta);

private:
    friend Camera;

    void renderThrough(Camera* camera, const Mat4& transform, Renderer* renderer);
    void renderPhysicsDebugView(Camera* fallback, Renderer* renderer);

    std::vector<Camera*> cameras_;
    Vector<Camera*> camerasOfFrame_; ///< A visit may add or remove cameras; the storage is kept between frames.
    RefPtr<Camera> defaultCamera_;
    bool cameraOrderDirty_ = true;
    std::unique_ptr<ScopedListener> projectionListener_;
    RefPtr<ScenePhysicsWorld> physicsWorld_;
    RefPtr<ScenePhysics3DWorld> physics3DWorld_;
    RefPtr<Camera> physics3DDebugCamera_;
    RefPtr<SceneNavMesh> navMesh_;
    /// Held, so that a camera made later in the place of a freed one does not take over its part.
    RefPtr<Camera> navMeshDebugCamera_;
};

} // namespace rill
