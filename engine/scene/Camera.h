#pragma once

#include "engine/renderer/Viewport.h"
#include "engine/scene/Node.h"

namespace rill {

class CameraBackgroundBrush;

namespace experimental {
class FrameBuffer;
}

/// A node through which its scene is seen. It looks down its own negative z axis, and draws the nodes whose camera
/// mask shares a bit with its flag.
class Camera : public Node {
public:
    static constexpr std::uint16_t kDefaultFlag = 1;

    /// A camera that shows exactly the window, under the director's projection, at depth 0.
    static Camera* create();
    /// That of the running scene, or null.
    static Camera* getDefaultCamera();

    /// The camera for which the scene is being drawn, or offered a touch; null at all other times.
    static Camera* getVisitingCamera() { return visitingCamera_; }
    static void setVisitingCamera(Camera* camera) { visitingCamera_ = camera; }

    /// In pixels: where the cameras without a frame buffer draw.
    static const experimental::Viewport& getDefaultViewport() { return defaultViewport_; }
    static void setDefaultViewport(const experimental::Viewport& viewport) { defaultViewport_ = viewport; }

    Camera();
    ~Camera() override;
    bool init() override;
    /// Takes the pose and projection that show the window. Under a custom projection nothing changes.
    bool initDefault();

    void setCameraFlag(std::uint16_t flag) { cameraFlag_ = flag; }
    std::uint16_t getCameraFlag() const { return cameraFlag_; }
    /// Of two cameras on one frame buffer, the one of lower depth is drawn first.
    void setDepth(std::int8_t depth);
    std::int8_t getDepth() const { return depth_; }
    /// Orders by frame buffer, the screen last, and then by depth.
    int getRenderOrder() const;

    virtual void lookAt(const Vec3& target, const Vec3& up = {0, 1, 0});
    const Mat4& getProjectionMatrix() const { return projection_; }
    const Mat4& getViewMatrix() const;
    const Mat4& getViewProjectionMatrix() const;
    /// Whether the camera had moved when it was last visited.
    bool isViewProjectionUpdated() const { return viewProjectionUpdated_; }

    /// From the world to the window, whose origin is at the bottom left.
    Vec2 projectGL(const Vec3& worldPoint) const;
    /// Back again; z runs from 0 at the near plane to 1 at the far one.
    Vec3 unprojectGL(const Vec3& windowPoint) const;
    Vec3 unprojectGL(const Size& viewport, const Vec3& point) const;
    /// How far in front of the camera the origin of `transform` lies.
    float getDepthInView(const Mat4& transform) const;

    /// Null draws to the screen.
    void setFrameBufferObject(experimental::FrameBuffer* frameBuffer);
    /// In fractions of the frame buffer; without one the default viewport holds.
    void setViewport(const experimental::Viewport& viewport) { viewport_ = viewport; }
    void setBackgroundBrush(CameraBackgroundBrush* brush);
    CameraBackgroundBrush* getBackgroundBrush() const { return brush_; }

    /// Directs GL's drawing to the camera's frame buffer and viewport.
    void apply();
    void applyFrameBufferObject();
    void applyViewport();
    void clearBackground();

    /// Moves the camera to another scene's list of cameras. Entering and exiting see to this.
    void setScene(Scene* scene);
    void onEnter() override;
    void onExit() override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

private:
    static inline Camera* visitingCamera_ = nullptr;
    static inline experimental::Viewport defaultViewport_;

    Scene* scene_ = nullptr;
    Mat4 projection_;
    mutable Mat4 view_;
    mutable Mat4 viewInverse_;
    mutable Mat4 viewProjection_;
    float fieldOfView_ = 0; ///< In degrees, under a perspective.
    Vec2 zoom_;             ///< The width and height that an orthographic projection shows.
    float aspectRatio_ = 0; ///< Under a perspective.
    float nearPlane_ = 0;
    float farPlane_ = 0;
    mutable bool viewProjectionDirty_ = true;
    bool viewProjectionUpdated_ = false;
    std::uint16_t cameraFlag_ = kDefaultFlag;
    std::int8_t depth_ = -1;
    experimental::Viewport viewport_;
    RefPtr<CameraBackgroundBrush> brush_;
    RefPtr<experimental::FrameBuffer> frameBuffer_;
};

} // namespace rill
