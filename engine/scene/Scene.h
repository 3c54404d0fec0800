#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace rill {

class ScopedListener;

/// A world that is simulated alongside a scene, such as physics or navigation. These live in libraries of their own,
/// which the engine knows only through this interface.
class SceneSimulation : public Ref {
public:
    /// In the order they are stepped. A scene has at most one of each kind.
    enum class Kind { Physics2D, Physics3D, Navigation };

    virtual Kind getKind() const = 0;
    /// Advances by `delta` seconds, before the frame is drawn.
    virtual void step(float delta) = 0;
    virtual bool isDebugDrawEnabled() const { return false; }
    /// Queues the debug view. Navigation draws it within its debug camera's pass, physics in a pass after all others.
    virtual void debugDraw(Renderer* /*renderer*/) {}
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

    /// Replaces the simulation of that kind. Without a debug camera, physics shows its debug view through the last
    /// camera of the default flag, and navigation shows none.
    void attachSimulation(SceneSimulation* simulation, Camera* debugCamera = nullptr);
    void detachSimulation(SceneSimulation::Kind kind);
    SceneSimulation* getSimulation(SceneSimulation::Kind kind) const;
    void stepPhysicsAndNavigation(float delta);

private:
    friend Camera;

    struct SimulationSlot {
        RefPtr<SceneSimulation> simulation;
        RefPtr<Camera> debugCamera;

        bool showsDebugView() const { return simulation && simulation->isDebugDrawEnabled(); }
    };

    SimulationSlot& slot(SceneSimulation::Kind kind) { return simulations_[static_cast<std::size_t>(kind)]; }
    void renderThrough(Camera* camera, const Mat4& transform, Renderer* renderer);
    void renderPhysicsDebugView(Camera* fallback, Renderer* renderer);

    std::vector<Camera*> cameras_;
    Vector<Camera*> camerasOfFrame_; ///< A visit may add or remove cameras; the storage is kept between frames.
    RefPtr<Camera> defaultCamera_;
    bool cameraOrderDirty_ = true;
    std::unique_ptr<ScopedListener> projectionListener_;
    SimulationSlot simulations_[3];
};

} // namespace rill
