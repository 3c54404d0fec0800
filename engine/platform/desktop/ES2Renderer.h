#pragma once

#include "engine/math/Size.h"
#include "engine/renderer/GLTypes.h"

#include <memory>
#include <string>

struct SDL_Rect;
struct SDL_Window;

namespace rill {

/// The GL ES context, and the frame buffer that the engine takes for the screen.
///
/// That buffer has the size of the picture, not of the window, so the engine knows nothing of the bars around it; and
/// it keeps its contents after they have been presented.
class ES2Renderer {
public:
    /// Makes a context current on the window, whose buffers take these GL formats; a depth format of 0 leaves it
    /// without depth. With multisampling the engine draws into a frame buffer of as many of `samples` as GL allows,
    /// which `EAGLView::swapBuffers` resolves. Throws `std::runtime_error` where there is no context to be had or a
    /// buffer cannot be named.
    ES2Renderer(SDL_Window* window, unsigned depthFormat, unsigned pixelFormat, bool multiSampling, unsigned samples);
    ~ES2Renderer();
    ES2Renderer(const ES2Renderer&) = delete;
    ES2Renderer& operator=(const ES2Renderer&) = delete;

    /// Gives the buffers storage of this many pixels, the picture's size. False if GL cannot draw into them.
    bool resizeFromLayer(int width, int height);

    /// The colour buffer's size in pixels.
    Size backingSize() const { return {backingWidth_, backingHeight_}; }
    std::string description() const;

    void* getContext() const { return context_; }
    GLName getDefaultFramebuffer() const { return defaultFramebuffer_; }
    GLName getColorRenderbuffer() const { return colorRenderbuffer_; }
    GLName getMsaaFramebuffer() const { return msaaFramebuffer_; }
    GLName getMsaaColorbuffer() const { return msaaColorbuffer_; }
    bool isMultiSampling() const { return multiSampling_; }
    unsigned getDepthFormat() const { return depthFormat_; }

    // What a desktop window adds: its picture lies in a window of another size, with bars around it.

    /// Shows the colour buffer at `place`, in pixels from the window's bottom left, with black around it.
    void present(const SDL_Rect& place) const;
    /// Ends a frame that is not shown.
    void flush() const;

private:
    void* context_ = nullptr;
    unsigned depthFormat_;
    unsigned pixelFormat_;
    bool multiSampling_;
    GLName defaultFramebuffer_ = 0;
    GLName colorRenderbuffer_ = 0;
    GLName msaaFramebuffer_ = 0;
    unsigned samplesToUse_ = 0;
    int backingWidth_ = 0;
    int backingHeight_ = 0;
    GLName msaaColorbuffer_ = 0;
    GLName depthBuffer_ = 0;
    SDL_Window* window_;
};

} // namespace rill
