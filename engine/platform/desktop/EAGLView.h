#pragma once

#include "engine/math/Rect.h"
#include "engine/platform/desktop/ES2Renderer.h"
#include "engine/platform/desktop/KeyboardRouter.h"
#include "engine/renderer/OpenGL.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace rill {

class Image;

/// What a window is to be like.
struct WindowOptions {
    std::string title;
    /// In the window system's units. It is shrunk to fit the screen, keeping its shape.
    Size size{640, 1136};
    /// The bounds of the picture's width over its height. Beyond them the window shows bars.
    float narrowestAspect = 0;
    float widestAspect = std::numeric_limits<float>::infinity();
    /// Covers the whole screen instead, in the mode that it is in.
    bool fullScreen = false;
};

/// A resizable window, and the picture in the middle of it. The window system counts in its own units, of which a
/// dense display gives each several pixels; the surface is the picture's pixels. Both start at the top left.
///
/// It is also the text-input client: while it is first responder, typing and the input method's composition go to
/// the `IMEDispatcher`, and other keys to the event dispatcher.
class EAGLView {
public:
    /// Opens the window, its buffers in these GL formats; a depth format of 0 gives no depth buffer. Throws
    /// `std::runtime_error` if that fails. The picture is the window's own buffer only as it is shown, so it keeps
    /// its contents whether or not `preserveBackbuffer` asks for it.
    explicit EAGLView(WindowOptions options, unsigned pixelFormat = GL_RGB565, unsigned depthFormat = 0,
                      bool preserveBackbuffer = false, bool multiSampling = false, unsigned numberOfSamples = 0);

    /// Gives the buffers the picture's size within the window, and draws a frame of that size at once when it is
    /// the director's view and this is the thread that made it.
    void layoutSubviews();
    void swapBuffers();

    /// Takes an image of RGBA pixels, and ignores any other.
    void setIcon(const Image& image);

    /// The surface's size in whole pixels.
    int getWidth() const { return static_cast<int>(size_.width); }
    int getHeight() const { return static_cast<int>(size_.height); }
    const Size& surfaceSize() const { return size_; }
    /// Pixels per unit of the window system.
    float getContentScaleFactor() const { return contentScaleFactor_; }

    Vec2 convertPointFromViewToSurface(Vec2 point) const { return point * contentScaleFactor_ - picture_.origin; }
    Rect convertRectFromViewToSurface(const Rect& rect) const {
        return {convertPointFromViewToSurface(rect.origin), rect.size * contentScaleFactor_};
    }

    unsigned getPixelFormat() const { return pixelFormat_; }
    unsigned getDepthFormat() const { return depthFormat_; }
    void* getContext() const { return context_; }
    bool isMultiSampling() const { return multiSampling_; }
    void setMultiSampling(bool multiSampling) { multiSampling_ = multiSampling; }
    /// The keyboard has been announced as shown, and not yet as hidden.
    bool isKeyboardShown() const { return isKeyboardShown_; }

    // Text input.

    /// Drops any marked text; false once the view has resigned.
    bool canBecomeFirstResponder();
    /// Starts typing and input methods, and announces a keyboard that covers nothing.
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool hasText() const { return false; }
    /// Drops any marked text and passes the text on.
    void insertText(std::string_view text);
    void deleteBackward();
    /// Keeps the input method's unfinished text, and has it shown; empty text ends the composition.
    void setMarkedText(std::string_view text);
    /// Passes any marked text on as typed, and drops it.
    void unmarkText();
    bool hasMarkedText() const { return markedText_.has_value(); }

    // What a desktop window adds.

    SDL_Window* getWindow() const { return window_.get(); }
    /// The renderer, for a look at its buffers.
    const ES2Renderer* getRenderer() const { return renderer_.get(); }
    const Size& getWindowSize() const { return windowSize_; }
    Vec2 convertPointFromSurfaceToView(Vec2 point) const { return (point + picture_.origin) / contentScaleFactor_; }
    /// Passes a key, text or input-method event on.
    void handleKeyboardEvent(const SDL_Event& event) { keyboard_.handleEvent(event); }

private:
    void setupSurface();
    void dropMarkedText();

    WindowOptions options_;
    bool offscreen_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<ES2Renderer> renderer_;
    void* context_ = nullptr;
    unsigned pixelFormat_;
    unsigned depthFormat_;
    bool preserveBackbuffer_;
    Size size_;
    bool discardFramebufferSupported_ = false;
    bool multiSampling_;
    unsigned requestedSamples_;
    bool isUseUITextField_ = true;
    std::optional<std::string> markedText_;
    bool isKeyboardShown_ = false;
    bool typing_ = false; ///< SDL's text input is on.

    Size windowSize_;
    Rect picture_; ///< In pixels of the window.
    int pixelsHigh_ = 0;
    float contentScaleFactor_ = 1;
    std::thread::id owner_ = std::this_thread::get_id();
    KeyboardRouter keyboard_{*this};
};

} // namespace rill
