#include "engine/platform/desktop/ES2Renderer.h"

#include "engine/core/Log.h"
#include "engine/director/GLView.h"
#include "engine/renderer/OpenGL.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rill {
namespace {

void reportGLError(const char* where, int line) {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log("OpenGL error 0x%04X in %s %d", error, where, line);
}

void attachStorage(GLName buffer, GLenum format, GLenum attachment, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// GL drivers keep memory for as long as the process lives. Unloaded with the last context, they would lose it each
/// time, in a way that a leak checker cannot tell from a leak of ours.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

ES2Renderer::ES2Renderer(SDL_Window* window, unsigned colorFormat, unsigned depthFormat)
    : window_(window),
      context_(SDL_GL_CreateContext(window), SDL_GL_DeleteContext),
      pixelFormat_(colorFormat),
      depthFormat_(depthFormat) {
    if (!context_)
        throw std::runtime_error(std::string("OpenGL ES 2.O is required. ") + SDL_GetError());
    keepDriversLoaded();
    SDL_GL_SetSwapInterval(1);
    glGenFramebuffers(1, &defaultFramebuffer_);
    if (defaultFramebuffer_ == 0)
        throw std::runtime_error("Can't create default frame buffer");
    glGenRenderbuffers(1, &colorRenderbuffer_);
    if (colorRenderbuffer_ == 0)
        throw std::runtime_error("Can't create default render buffer");
    if (depthFormat_ != GL_NONE) {
        glGenRenderbuffers(1, &depthBuffer_);
        if (depthBuffer_ == 0)
            throw std::runtime_error("Can't create depth buffer");
    }
    reportGLError("ES2Renderer::ES2Renderer", __LINE__);
}

bool ES2Renderer::resize(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
    attachStorage(colorRenderbuffer_, pixelFormat_, GL_COLOR_ATTACHMENT0, width, height);
    if (depthFormat_ != GL_NONE)
        attachStorage(depthBuffer_, depthFormat_, GL_DEPTH_ATTACHMENT, width, height);
    if (depthFormat_ == GL_DEPTH24_STENCIL8)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    reportGLError("ES2Renderer::resize", __LINE__);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void ES2Renderer::present(const SDL_Rect& place) const {
    discardDepth();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, defaultFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (place.w < width || place.h < height) {
        constexpr GLfloat kBlack[] = {0, 0, 0, 1};
        glClearBufferfv(GL_COLOR, 0, kBlack);
    }
    glBlitFramebuffer(0, 0, place.w, place.h, place.x, place.y, place.x + place.w, place.y + place.h,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
}

void ES2Renderer::flush() const {
    discardDepth();
    glFlush();
}

void ES2Renderer::discardDepth() const {
    if (depthFormat_ == GL_NONE)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
}

} // namespace rill
