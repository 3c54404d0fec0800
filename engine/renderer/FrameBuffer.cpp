/*
 * Wraps GL frame buffers, the view's own as well as off-screen ones, and clears them. Each object
 * enters itself in a shared set when it is constructed and leaves it when destroyed, and the
 * static clearing functions walk that set. Off-screen buffers get their GL name in init() but
 * their targets only at the first applyFBO(), because GL attaches to whichever buffer is bound.
 */
#include "engine/renderer/FrameBuffer.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Texture2D.h"

#include <new>
#include <set>

namespace rill::experimental {

namespace {

// Not retained: the destructor sets it back to null, after which the next request adopts a buffer
// afresh.
FrameBuffer* defaultBuffer = nullptr;
/// Every frame buffer that exists.
std::set<FrameBuffer*> frameBuffers;

} // namespace

FrameBuffer* FrameBuffer::getOrCreateDefaultFBO(GLView* glView) {
    if (defaultBuffer || !glView)
        return defaultBuffer;
    auto* buffer = new (std::nothrow) FrameBuffer();
    if (!buffer)
        return nullptr;
    GLint bound = 0;
    // The view's buffer need not be number 0, so GL is asked. The first call must therefore come
    // while the view's buffer is bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    buffer->fbo_ = static_cast<GLName>(bound);
    buffer->autorelease();
    buffer->isDefault_ = true;
    defaultBuffer = buffer;
    return defaultBuffer;
}

void FrameBuffer::applyDefaultFBO() {
    if (defaultBuffer)
        defaultBuffer->applyFBO();
}

void FrameBuffer::clearOffscreenFBOs() {
    bool cleared = false;
    for (FrameBuffer* buffer : frameBuffers) {
        if (!buffer->isDefault_) {
            buffer->clear();
            cleared = true;
        }
    }
    // Clearing leaves the cleared buffer bound. If there was none to clear, the binding has not
    // moved.
    if (cleared)
        applyDefaultFBO();
}

void FrameBuffer::clearAllFBOs() {
    for (FrameBuffer* buffer : frameBuffers)
        buffer->clear();
    applyDefaultFBO();
    GL::noteDepthCleared();
}

FrameBuffer::FrameBuffer() {
    frameBuffers.insert(this);
}

// The view's frame buffer is the view's to delete: the platform still draws into it.
FrameBuffer::~FrameBuffer() {
    rt_.reset();
    rtDepthStencil_.reset();
    if (!isDefault_)
        glDeleteFramebuffers(1, &fbo_);
    fbo_ = 0;
    frameBuffers.erase(this);
    if (isDefault_)
        defaultBuffer = nullptr;
}

bool FrameBuffer::init(std::uint8_t id, int width, int height, RenderTarget* color, RenderTarget* depthStencil) {
    // A second init() is refused, which keeps the existing GL name from being lost.
    if (!color || fbo_ != 0)
        return false;
    id_ = id;
    width_ = width;
    height_ = height;
    rt_ = color;
    rtDepthStencil_ = depthStencil;
    glGenFramebuffers(1, &fbo_);
    fboBindingDirty_ = true;
    return true;
}

void FrameBuffer::applyFBO() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // Once is enough, as GL keeps attachments with the buffer. The view's own are never touched.
    if (fboBindingDirty_ && !isDefault_) {
        attachTargets();
        fboBindingDirty_ = false;
    }
    glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

// A buffer without a colour target has nothing to attach.
void FrameBuffer::attachTargets() const {
    if (rt_ && rt_->getType() == RenderTarget::Type::Texture) {
        const Texture2D* texture = rt_->getTexture();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture ? texture->getName() : 0,
                               0);
    } else if (rt_) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rt_->getBuffer());
    }
    // One render buffer serves depth and stencil alike; 0 detaches both.
    const GLName depthStencil = rtDepthStencil_ ? rtDepthStencil_->getBuffer() : 0;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
}

// Depth is cleared only where it may be written, and the renderer's own clear leaves writing off.
void FrameBuffer::clear() {
    // glClear acts on the bound buffer.
    applyFBO();
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClearDepthf(clearDepth_);
    glClearStencil(clearStencil_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(depthWrite);
}

} // namespace rill::experimental
