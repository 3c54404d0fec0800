#include "engine/renderer/FrameBuffer.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Texture2D.h"

#include <vector>

namespace rill::experimental {

namespace {

FrameBuffer* defaultBuffer = nullptr;
std::vector<FrameBuffer*> offscreenBuffers;

} // namespace

FrameBuffer* FrameBuffer::getOrCreateDefaultFBO(GLView* glView) {
    if (!defaultBuffer && glView) {
        defaultBuffer = make<FrameBuffer>(&FrameBuffer::initAsDefault);
    }
    return defaultBuffer;
}

void FrameBuffer::applyDefaultFBO() {
    if (defaultBuffer)
        defaultBuffer->applyFBO();
}

void FrameBuffer::clearOffscreenFBOs() {
    for (FrameBuffer* buffer : offscreenBuffers)
        buffer->clear();
    if (!offscreenBuffers.empty())
        applyDefaultFBO();
}

void FrameBuffer::clearAllFBOs() {
    clearOffscreenFBOs();
    if (defaultBuffer)
        defaultBuffer->clear();
    GL::noteDepthCleared();
}

FrameBuffer::FrameBuffer() = default;

FrameBuffer::~FrameBuffer() {
    // The view's frame buffer is the view's to delete.
    if (isDefaultFBO()) {
        defaultBuffer = nullptr;
    } else if (fbo_ != 0) {
        std::erase(offscreenBuffers, this);
        glDeleteFramebuffers(1, &fbo_);
    }
}

bool FrameBuffer::init(std::uint8_t id, int width, int height, RenderTarget* color, RenderTarget* depthStencil) {
    if (!color || fbo_ != 0)
        return false;
    id_ = id;
    width_ = width;
    height_ = height;
    rt_ = color;
    rtDepthStencil_ = depthStencil;
    glGenFramebuffers(1, &fbo_);
    fboBindingDirty_ = true;
    offscreenBuffers.push_back(this);
    return true;
}

void FrameBuffer::applyFBO() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (std::exchange(fboBindingDirty_, false))
        attachTargets();
}

bool FrameBuffer::isDefaultFBO() const {
    return this == defaultBuffer;
}

bool FrameBuffer::initAsDefault() {
    fbo_ = GL::queryFrameBuffer();
    return true;
}

void FrameBuffer::attachTargets() const {
    if (const Texture2D* texture = rt_->getTexture())
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rt_->getBuffer());
    const GLName depthStencil = rtDepthStencil_ ? rtDepthStencil_->getBuffer() : 0;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
}

// Depth is cleared only where it may be written, and the renderer's own clear leaves writing off.
void FrameBuffer::clear() {
    applyFBO();
    const bool depthWrite = GL::isDepthWriteEnabled();
    GL::setDepthWrite(true);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    GL::setDepthWrite(depthWrite);
}

} // namespace rill::experimental
