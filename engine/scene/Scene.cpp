#include "engine/scene/Scene.h"

#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/events/ScopedListener.h"
#include "engine/renderer/FrameBuffer.h"
#include "engine/renderer/Renderer.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <utility>

namespace rill {

// The camera being visited is left as it is: a scene is often made while a touch is offered camera by camera, and
// the listeners after it still hit-test through that camera. Each pass puts it back to null when it ends.
Scene::Scene() : defaultCamera_(Camera::create()) {
    Node::setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(anchor::kCenter);
    Node::addChild(defaultCamera_);
    projectionListener_ = std::make_unique<ScopedListener>(Director::kEventProjectionChanged,
                                                           [this](EventCustom*) { defaultCamera_->initDefault(); });
}

Scene::~Scene() {
    physics3DWorld_.reset();
    physics3DDebugCamera_.reset();
    navMesh_.reset();
    projectionListener_.reset();
    physicsWorld_.reset();
    while (!cameras_.empty())
        cameras_.back()->setScene(nullptr);
}

bool Scene::init() {
    setContentSize(director_->getWinSize());
    return true;
}

std::string Scene::getDescription() const {
    return StringUtils::format("<Scene | tag = %d>", tag_);
}

const std::vector<Camera*>& Scene::getCameras() {
    if (std::exchange(cameraOrderDirty_, false)) {
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const Camera* a, const Camera* b) { return a->getRenderOrder() < b->getRenderOrder(); });
    }
    return cameras_;
}

// The camera is held, so the scene never hands out one that is gone; taken away for good, it is no longer given.
Camera* Scene::getDefaultCamera() const {
    return defaultCamera_->getParent() == this ? defaultCamera_.get() : nullptr;
}

void Scene::removeAllChildren() {
    Camera* camera = getDefaultCamera();
    Node::removeAllChildren();
    if (camera)
        addChild(camera);
}

void Scene::render(Renderer* renderer) {
    for (Camera* camera : getCameras())
        camerasOfFrame_.pushBack(camera);

    // Taken once, so that every camera sees the scene where it stood when the frame began.
    const Mat4 transform = getNodeToParentTransform();
    Camera* lastOfDefaultFlag = nullptr;
    for (Camera* camera : camerasOfFrame_) {
        if (!camera->isVisible())
            continue;
        renderThrough(camera, transform, renderer);
        if (camera->getCameraFlag() == Camera::kDefaultFlag)
            lastOfDefaultFlag = camera;
    }
    renderPhysicsDebugView(lastOfDefaultFlag, renderer);

    Camera::setVisitingCamera(nullptr);
    camerasOfFrame_.clear();
    experimental::FrameBuffer::applyDefaultFBO();
}

void Scene::renderThrough(Camera* camera, const Mat4& transform, Renderer* renderer) {
    Camera::setVisitingCamera(camera);
    const ScopedMatrix projection(MatrixStack::Projection, camera->getViewProjectionMatrix());
    camera->apply();
    camera->clearBackground();
    renderer->setCullingCamera(camera == defaultCamera_ ? camera : nullptr);
    visit(renderer, transform, 0);
    renderer->setCullingCamera(nullptr);

    if (navMesh_ && camera == navMeshDebugCamera_)
        navMesh_->debugDraw(renderer);
    renderer->render();
}

void Scene::renderPhysicsDebugView(Camera* fallback, Renderer* renderer) {
    if (!physics3DWorld_ || !physics3DWorld_->isDebugDrawEnabled())
        return;
    const Camera* camera = physics3DDebugCamera_ ? physics3DDebugCamera_.get() : fallback;
    if (!camera) // No camera of the default flag was drawn: there is no view to draw in.
        return;
    const ScopedMatrix projection(MatrixStack::Projection, camera->getViewProjectionMatrix());
    physics3DWorld_->debugDraw(renderer);
    renderer->render();
}

void Scene::setPhysics3DDebugCamera(Camera* camera) {
    physics3DDebugCamera_ = camera;
}

void Scene::setNavMeshDebugCamera(Camera* camera) {
    navMeshDebugCamera_ = camera;
}

void Scene::stepPhysicsAndNavigation(float delta) {
    // Each is held while it steps, since its callbacks may take it off the scene.
    if (const RefPtr<ScenePhysicsWorld> world = physicsWorld_; world && world->isAutoStep())
        world->update(delta, false);
    if (const RefPtr<ScenePhysics3DWorld> world = physics3DWorld_)
        world->stepSimulate(delta);
    if (const RefPtr<SceneNavMesh> mesh = navMesh_)
        mesh->update(delta);
}

} // namespace rill
