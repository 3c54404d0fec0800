#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace rill {

class Camera;
class GLProgramState;

/// What a camera paints over its viewport before it draws the scene. This base paints nothing.
class CameraBackgroundBrush : public Ref {
public:
    enum class BrushType { None, Depth };

    /// Depths are in normalised device coordinates.
    static constexpr float kFarPlane = 1;

    static CameraBackgroundBrush* createDepthBrush(float depth = kFarPlane);

    virtual bool init() { return true; }
    virtual BrushType getBrushType() const { return BrushType::None; }
    virtual bool isValid() const { return true; }
    virtual void drawBackground(Camera* /*camera*/) {}
};

/// Resets the depth of every pixel of the viewport, and leaves its colour alone.
class CameraBackgroundDepthBrush : public CameraBackgroundBrush {
public:
    explicit CameraBackgroundDepthBrush(float depth);
    ~CameraBackgroundDepthBrush() override;

    BrushType getBrushType() const override { return BrushType::Depth; }
    void drawBackground(Camera* camera) override;

private:
    float depth_;
    RefPtr<GLProgramState> programState_;
};

} // namespace rill
