#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/renderer/GLTypes.h"

namespace rill {
class GLView;
class Texture2D;
} // namespace rill

namespace rill::experimental {

/// Something that a frame buffer draws into: a texture or a GL render buffer.
class RenderTarget : public Ref {
public:
    enum class Type : int {
        RenderBuffer = 0,
        Texture = 1,
    };

    virtual Type getType() const = 0;
    /// Null for a render buffer.
    virtual Texture2D* getTexture() const = 0;
    virtual GLName getBuffer() const = 0;
};

/// A GL frame buffer with the values to which it is cleared at the start of each frame.
class FrameBuffer : public Ref {
public:
    /// The frame buffer of the view: whichever is bound at the first call. It lives as long as its caller retains it.
    /// Null while there is none and `glView` is null.
    static FrameBuffer* getOrCreateDefaultFBO(GLView* glView);
    /// Binds the view's frame buffer, if there is one.
    static void applyDefaultFBO();
    /// Clears every frame buffer and leaves the view's bound.
    static void clearAllFBOs();
    /// The same, sparing the view's own.
    static void clearOffscreenFBOs();

    FrameBuffer();
    ~FrameBuffer() override;

    /// Makes an off-screen frame buffer of `width` by `height` pixels. Cameras draw in the order of their buffers'
    /// `id`.
    bool init(std::uint8_t id, int width, int height, RenderTarget* color, RenderTarget* depthStencil = nullptr);

    void applyFBO();
    bool isDefaultFBO() const { return isDefault_; }
    std::uint8_t getFID() const { return id_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }
    void setClearDepth(float depth) { clearDepth_ = depth; }
    void setClearStencil(std::int8_t stencil) { clearStencil_ = stencil; }

private:
    void attachTargets() const;
    void clear();

    GLName fbo_ = 0;
    bool fboBindingDirty_ = true;
    Color4F clearColor_{0, 0, 0, 1};
    float clearDepth_ = 1;
    std::int8_t clearStencil_ = 0;
    RefPtr<RenderTarget> rt_;
    RefPtr<RenderTarget> rtDepthStencil_;
    bool isDefault_ = false;
    // Off-screen buffers only.
    std::uint8_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace rill::experimental
