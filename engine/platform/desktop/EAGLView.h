#pragma once

#include "engine/math/Rect.h"
#include "engine/platform/desktop/ES2Renderer.h"
#include "engine/platform/desktop/KeyboardRouter.h"

#include <limits>
#include <memory>
#include <string>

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
class EAGLView {
public:
    /// Opens the window with the attributes set in `GLView`, its buffers in these GL formats. Throws
    /// `std::runtime_error` if that fails.
    EAGLView(WindowOptions options, unsigned colorFormat, unsigned depthFormat);

    /// Fits the picture to the window's present size.
    void layoutSubviews();
    void swapBuffers() const;

    /// Makes the view the text-input client: typing goes to the `IMEDispatcher` until it resigns.
    bool becomeFirstResponder();
    bool resignFirstResponder();
    /// Passes a key, text or input-method event on: to the text while it is the text-input client, else to the
    /// event dispatcher.
    void handleKeyboardEvent(const SDL_Event& event) { keyboard_.handleEvent(event); }

    /// Takes an image of RGBA pixels, and ignores any other.
    void setIcon(const Image& image);

    SDL_Window* getWindow() const { return window_.get(); }
    const Size& getWindowSize() const { return windowSize_; }
    const Size& surfaceSize() const { return picture_.size; }
    /// The surface's size in whole pixels.
    int getWidth() const { return static_cast<int>(picture_.size.width); }
    int getHeight() const { return static_cast<int>(picture_.size.height); }
    /// Pixels per unit of the window system.
    float getContentScaleFactor() const { return contentScaleFactor_; }

    Vec2 convertPointFromViewToSurface(Vec2 point) const { return point * contentScaleFactor_ - picture_.origin; }
    Vec2 convertPointFromSurfaceToView(Vec2 point) const { return (point + picture_.origin) / contentScaleFactor_; }

private:
    WindowOptions options_;
    bool offscreen_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    ES2Renderer renderer_;
    Size windowSize_;
    Rect picture_; ///< In pixels of the window.
    int pixelsHigh_ = 0;
    float contentScaleFactor_ = 1;
    KeyboardRouter keyboard_;
};

} // namespace rill
