/*
 * Owns a window's GL context and the off-window buffers that frames are drawn into. The
 * constructor makes the context current and creates the frame buffers, but they have no storage
 * until resizeFromLayer gives it, so that call must come before drawing. With multisampling,
 * drawing goes to a second frame buffer, which the caller resolves into the default one. present
 * then copies the default buffer into the window and swaps, while flush merely submits the
 * commands.
 */
#include "engine/platform/desktop/ES2Renderer.h"

#include "engine/core/Log.h"
#include "engine/director/GLView.h"
#include "engine/renderer/OpenGL.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace rill {
namespace {

// Reading the error also clears it, so one left by an earlier, unrelated call is reported here,
// under this place's name.
void reportGLError(const char* where, int line) {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log("OpenGL error 0x%04X in %s %d", error, where, line);
}

/// A name of 0 is a fault of the driver that nothing can draw past.
void require(GLName name, const char* failure) {
    if (name == 0)
        throw std::runtime_error(failure);
}

/// GL drivers keep memory for as long as the process lives. Unloaded with the last context, they would lose it each
/// time, in a way that a leak checker cannot tell from a leak of ours.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            // The names are only gathered during the walk and reopened afterwards, so the loader
            // is not called back into while it goes through its own list.
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new and merely finds what is already there; RTLD_NODELETE then
    // keeps it mapped even when its last handle is closed.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

ES2Renderer::ES2Renderer(SDL_Window* window, unsigned depthFormat, unsigned pixelFormat, bool multiSampling,
                         unsigned samples)
    : context_(SDL_GL_CreateContext(window)),
      depthFormat_(depthFormat),
      pixelFormat_(pixelFormat),
      multiSampling_(multiSampling),
      window_(window) {
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        // Copied at once, because deleting the context could replace SDL's message.
        const std::string reason = SDL_GetError();
        if (context_)
            SDL_GL_DeleteContext(context_);
        throw std::runtime_error("OpenGL ES 2.O is required. " + reason);
    }
    // Comes after the context is made, since the driver's libraries are loaded by then and can be
    // found in the process.
    keepDriversLoaded();
    // Asks for swaps in step with the display. The result is not needed, as DirectorCaller spaces
    // the frames by its own clock.
    SDL_GL_SetSwapInterval(1);

    glGenFramebuffers(1, &defaultFramebuffer_);
    require(defaultFramebuffer_, "Can't create default frame buffer");
    glGenRenderbuffers(1, &colorRenderbuffer_);
    require(colorRenderbuffer_, "Can't create default render buffer");
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
    // The buffer is attached while still without storage; the attachment stays valid when
    // resizeFromLayer allocates it, again and again.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRenderbuffer_);

    if (multiSampling_) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // A request for 8 samples where the driver allows 4 gives 4.
        samplesToUse_ = std::min(static_cast<unsigned>(maxSamples), samples);
        glGenFramebuffers(1, &msaaFramebuffer_);
        require(msaaFramebuffer_, "Can't create default MSAA frame buffer");
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    }
    reportGLError(
        "-[ES2Renderer initWithDepthFormat:withPixelFormat:withSharegroup:withMultiSampling:withNumberOfSamples:]",
        __LINE__);
}

ES2Renderer::~ES2Renderer() {
    // The names are this context's, and another window's context may be the current one.
    SDL_Window* const currentWindow = SDL_GL_GetCurrentWindow();
    void* const currentContext = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window_, context_);
    const auto deleteFramebuffer = [](GLName& name) {
        if (name != 0)
            glDeleteFramebuffers(1, &name);
        name = 0;
    };
    const auto deleteRenderbuffer = [](GLName& name) {
        if (name != 0)
            glDeleteRenderbuffers(1, &name);
        name = 0;
    };
    deleteFramebuffer(defaultFramebuffer_);
    deleteFramebuffer(msaaFramebuffer_);
    deleteRenderbuffer(colorRenderbuffer_);
    deleteRenderbuffer(depthBuffer_);
    deleteRenderbuffer(msaaColorbuffer_);
    // If this context was the current one, or none was, nothing is left current, since the context
    // is about to be deleted.
    if (currentContext && currentContext != context_)
        SDL_GL_MakeCurrent(currentWindow, currentContext);
    else
        SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
}

// Colour storage comes first, and the size read back from it is used for the other buffers, so
// that all of them agree. False means that GL finds the frame buffer incomplete; a missing buffer
// name throws instead.
bool ES2Renderer::resizeFromLayer(int width, int height) {
    // The layer's storage is the picture's: its size in pixels.
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, pixelFormat_, width, height);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &backingWidth_);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &backingHeight_);

    if (multiSampling_) {
        // The multisampled colour buffer is made anew at each resize, while the default colour
        // buffer and the depth buffer keep their names and only get new storage.
        if (msaaColorbuffer_ != 0) {
            glDeleteRenderbuffers(1, &msaaColorbuffer_);
            msaaColorbuffer_ = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
        glGenRenderbuffers(1, &msaaColorbuffer_);
        require(msaaColorbuffer_, "Can't create MSAA color buffer");
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColorbuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(samplesToUse_), pixelFormat_,
                                         backingWidth_, backingHeight_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColorbuffer_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return false;
    }
    reportGLError("-[ES2Renderer resizeFromLayer:]", __LINE__);

    if (depthFormat_ != 0) {
        if (depthBuffer_ == 0) {
            glGenRenderbuffers(1, &depthBuffer_);
            require(depthBuffer_, "Can't create depth buffer");
        }
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        // Depth has to have as many samples as the colour beside it, or the frame buffer is
        // incomplete.
        if (multiSampling_)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(samplesToUse_), depthFormat_,
                                             backingWidth_, backingHeight_);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, backingWidth_, backingHeight_);
        // This attaches to whichever frame buffer is bound: the multisampled one from above, or
        // else the default one, which the constructor and present leave bound. Code that binds
        // another has to put it back before a resize.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
        // This format packs depth and stencil together, so one buffer serves both attachments.
        if (depthFormat_ == GL_DEPTH24_STENCIL8)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
    }
    reportGLError("-[ES2Renderer resizeFromLayer:]", __LINE__);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

std::string ES2Renderer::description() const {
    // Room enough: 12 characters of name, up to 16 hex digits, two numbers of at most 11
    // characters, 5 of punctuation and the terminator make 56.
    char text[96];
    std::snprintf(text, sizeof text, "ES2Renderer %08" PRIXPTR ", %d x %d", reinterpret_cast<std::uintptr_t>(this),
                  backingWidth_, backingHeight_);
    return text;
}

void ES2Renderer::present(const SDL_Rect& place) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, defaultFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A picture smaller than the window leaves bars, and the window's buffer is undefined after a
    // swap, so they are blackened every time. A picture that covers the window needs no clearing.
    if (place.w < width || place.h < height) {
        constexpr GLfloat kBlack[] = {0, 0, 0, 1};
        glClearBufferfv(GL_COLOR, 0, kBlack);
    }
    // Source and target are equally large, so pixels are copied one to one and the nearest filter
    // loses nothing.
    glBlitFramebuffer(0, 0, place.w, place.h, place.x, place.y, place.x + place.w, place.y + place.h,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
    // Puts both the read and the draw binding back, so that the next frame does not go straight
    // into the window's buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
}

void ES2Renderer::flush() const {
    // Without a swap nothing else would push the frame's commands to the driver; this sends them
    // off and does not wait for them to finish.
    glFlush();
}

} // namespace rill
