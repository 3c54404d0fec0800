#pragma once

#include "engine/renderer/GLTypes.h"

#include <memory>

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
    /// without depth. Throws `std::runtime_error` where there is no context to be had.
    ES2Renderer(SDL_Window* window, unsigned colorFormat, unsigned depthFormat);

    /// Gives the buffers storage of this many pixels, and binds them. False if GL cannot draw into them.
    bool resize(int width, int height);

    /// Shows the picture at `place`, in pixels from the window's bottom left, with black around it.
    void present(const SDL_Rect& place) const;

    /// Ends a frame that is not shown.
    void flush() const;

private:
    /// The next frame clears the depth anyway, so GL need not keep it.
    void discardDepth() const;

    SDL_Window* window_;
    std::unique_ptr<void, void (*)(void*)> context_; ///< The buffers go with it.
    unsigned pixelFormat_;
    unsigned depthFormat_;
    GLName defaultFramebuffer_ = 0;
    GLName colorRenderbuffer_ = 0;
    GLName depthBuffer_ = 0;
};

} // namespace rill
