/*
 * Turns a node's pose and a projection into the matrices that a scene is drawn with, and directs
 * drawing to a frame buffer or the screen. The view is the inverse of the node's world transform,
 * and it and its product with the projection are cached and renewed on demand. Entering the tree
 * puts the camera in its scene's list and leaving takes it out; changes of depth or target mark
 * that list's order as dirty.
 */
#include "engine/scene/Camera.h"

#include "engine/director/Director.h"
#include "engine/renderer/FrameBuffer.h"
#include "engine/renderer/OpenGL.h"
#include "engine/scene/CameraBackgroundBrush.h"
#include "engine/scene/Scene.h"

#include <cstring>
#include <utility>

namespace rill {

namespace {

constexpr float kOrthographicReach = 1024; ///< To either side of the plane z = 0.
constexpr float kFieldOfView = 60;
constexpr float kNearPlane = 10;
constexpr int kScreenFrameBufferId = 127;
constexpr int kDepthsPerFrameBuffer = 256;

} // namespace

Camera* Camera::create() {
    Camera* camera = make<Camera>();
    if (camera)
        camera->setDepth(0);
    return camera;
}

Camera* Camera::getDefaultCamera() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

Camera::Camera() : brush_(CameraBackgroundBrush::createDepthBrush()) {}

Camera::~Camera() {
    // Takes the camera out of the scene's list, which holds a plain pointer to it.
    setScene(nullptr);
    if (visitingCamera_ == this)
        visitingCamera_ = nullptr;
}

bool Camera::init() {
    return initDefault();
}

bool Camera::initDefault() {
    const auto [width, height] = director_->getWinSize();
    switch (director_->getProjection()) {
    case Director::Projection::Orthographic:
        zoom_ = {width, height};
        nearPlane_ = -kOrthographicReach;
        farPlane_ = kOrthographicReach;
        // One world unit spans one unit of the window size, with the origin at the lower left
        // corner.
        Mat4::createOrthographicOffCenter(0, width, 0, height, nearPlane_, farPlane_, &projection_);
        setPosition3D(Vec3::ZERO);
        setRotation3D(Vec3::ZERO);
        break;
    case Director::Projection::Perspective: {
        if (height <= 0) // There is no window yet; its arrival changes the projection.
            return true;
        const float eye = director_->getEyeDistance();
        fieldOfView_ = kFieldOfView;
        aspectRatio_ = width / height;
        nearPlane_ = kNearPlane;
        // The far plane lies half a window height behind the plane z = 0: an eye distance of 500
        // and a height of 640 give 500 + 320 = 820.
        farPlane_ = eye + height / 2;
        Mat4::createPerspective(fieldOfView_, aspectRatio_, nearPlane_, farPlane_, &projection_);
        setPosition3D({width / 2, height / 2, eye});
        lookAt({width / 2, height / 2, 0});
        break;
    }
    // A custom projection leaves the matrices and the pose as they are.
    case Director::Projection::Custom:
        return true;
    }
    viewProjectionDirty_ = true;
    markTransformDirty(); // Even from the same pose the camera now sees other things.
    return true;
}

void Camera::setDepth(std::int8_t depth) {
    depth_ = depth;
    if (scene_)
        scene_->setCameraOrderDirty();
}

int Camera::getRenderOrder() const {
    // A depth runs from -128 to 127, so the ranges of two frame buffers never overlap: ID 2 ends
    // at 512 + 127 = 639 and ID 3 starts at 768 - 128 = 640.
    return (frameBuffer_ ? frameBuffer_->getFID() : kScreenFrameBufferId) * kDepthsPerFrameBuffer + depth_;
}

// View and projection

void Camera::lookAt(const Vec3& target, const Vec3& up) {
    // A camera looks along its negative z axis, so z points from the target back to the eye. The
    // target must differ from the position, and up must not be parallel to the line between them,
    // or the cross product has no direction.
    const Vec3 z = (getPosition3D() - target).getNormalized();
    const Vec3 x = up.getNormalized().cross(z).getNormalized();
    const Vec3 y = z.cross(x).getNormalized();
    Quaternion rotation;
    Mat4({x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {0, 0, 0, 1}).getRotation(&rotation);
    rotation.normalize();
    setRotationQuat(rotation);
}

const Mat4& Camera::getViewMatrix() const {
    // Byte for byte: the view is taken again only when the pose's bits change.
    if (const Mat4 pose = getNodeToWorldTransform(); std::memcmp(pose.m, viewInverse_.m, sizeof(pose.m)) != 0) {
        viewInverse_ = pose;
        view_ = pose.getInversed();
        // The product with the projection is stale as well, and getViewProjectionMatrix learns of
        // it through this flag.
        viewProjectionDirty_ = true;
    }
    return view_;
}

const Mat4& Camera::getViewProjectionMatrix() const {
    // Must come before the flag is tested, since fetching the view may set it.
    const Mat4& view = getViewMatrix();
    if (std::exchange(viewProjectionDirty_, false))
        viewProjection_ = projection_ * view;
    return viewProjection_;
}

Vec2 Camera::projectGL(const Vec3& worldPoint) const {
    const Vec4 clip = getViewProjectionMatrix() * Vec4(worldPoint.x, worldPoint.y, worldPoint.z, 1);
    // Dividing by w gives coordinates from -1 to 1 for visible points, which are moved to the
    // range 0 to 1: an x of 0 becomes 0.5.
    return director_->getWinSize().at({(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2});
}

Vec3 Camera::unprojectGL(const Vec3& windowPoint) const {
    return unprojectGL(director_->getWinSize(), windowPoint);
}

Vec3 Camera::unprojectGL(const Size& viewport, const Vec3& point) const {
    // The reverse mapping: in a viewport 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. A z
    // of 0 is the near plane and 1 the far plane.
    const Vec4 clip(point.x / viewport.width * 2 - 1, point.y / viewport.height * 2 - 1, point.z * 2 - 1, 1);
    const Vec4 world = getViewProjectionMatrix().getInversed() * clip;
    // A w of zero would make the division meaningless, so the coordinates are then returned
    // undivided.
    const float w = world.w != 0 ? world.w : 1;
    return {world.x / w, world.y / w, world.z / w};
}

float Camera::getDepthInView(const Mat4& transform) const {
    // Elements 12 to 14 are the translation. Points ahead have a negative z in view space, so the
    // sign is turned: -5 gives a depth of 5, and a point behind the camera gives a negative one.
    return -getViewMatrix().transformPoint({transform.m[12], transform.m[13], transform.m[14]}).z;
}

// Where it draws

void Camera::setFrameBufferObject(experimental::FrameBuffer* frameBuffer) {
    frameBuffer_ = frameBuffer;
    if (scene_)
        scene_->setCameraOrderDirty();
}

void Camera::setBackgroundBrush(CameraBackgroundBrush* brush) {
    brush_ = brush;
}

void Camera::apply() {
    applyFrameBufferObject();
    applyViewport();
}

void Camera::applyFrameBufferObject() {
    if (frameBuffer_)
        frameBuffer_->applyFBO();
    else
        experimental::FrameBuffer::applyDefaultFBO();
}

void Camera::applyViewport() {
    const experimental::Viewport& area = frameBuffer_ ? viewport_ : defaultViewport_;
    // A frame buffer's viewport is given in fractions of its size, the screen's in pixels: a width
    // of 0.5 on a buffer 512 wide is 256, while on the screen the unit of 1 changes nothing.
    const Size unit = frameBuffer_ ? Size(frameBuffer_->getWidth(), frameBuffer_->getHeight()) : Size(1, 1);
    glViewport(saturate<int>(area.left * unit.width), saturate<int>(area.bottom * unit.height),
               saturate<int>(area.width * unit.width), saturate<int>(area.height * unit.height));
}

void Camera::clearBackground() {
    if (brush_)
        brush_->drawBackground(this);
}

// In the tree

void Camera::setScene(Scene* scene) {
    if (scene == scene_)
        return;
    // Leaving the old list before joining the new one keeps the camera in one scene's list at
    // most; the early return above prevents a double entry.
    if (scene_)
        std::erase(scene_->cameras_, this);
    scene_ = scene;
    if (scene_) {
        scene_->cameras_.push_back(this);
        scene_->setCameraOrderDirty();
    }
}

void Camera::onEnter() {
    // A scene that was set beforehand is kept.
    if (!scene_)
        setScene(getScene());
    Node::onEnter();
}

void Camera::onExit() {
    setScene(nullptr);
    Node::onExit();
}

void Camera::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    // Copied before Node::visit, so that it holds the flag as it stood when the visit began.
    viewProjectionUpdated_ = transformUpdated_;
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace rill
