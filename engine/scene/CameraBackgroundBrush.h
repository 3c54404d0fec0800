#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/VertexTypes.h"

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

    virtual BrushType getBrushType() const { return BrushType::None; }
    virtual void drawBackground(Camera* /*camera*/) {}
    virtual bool isValid() const { return true; }
    virtual bool init() { return true; }

protected:
    RefPtr<GLProgramState> glProgramState_;
};

/// Resets the depth of every pixel of the viewport, and leaves its colour alone unless told to clear it too.
class CameraBackgroundDepthBrush : public CameraBackgroundBrush {
public:
    explicit CameraBackgroundDepthBrush(float depth);
    ~CameraBackgroundDepthBrush() override;

    BrushType getBrushType() const override { return BrushType::Depth; }
    void drawBackground(Camera* camera) override;
    /// Lays out the quad over the whole viewport.
    bool init() override;

private:
    float depth_;
    bool clearColor_ = false;
    /// Top left, bottom left, top right, bottom right.
    V3F_C4B_T2F_Quad quad_{};
};

} // namespace rill
