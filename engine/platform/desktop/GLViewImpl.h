#pragma once

#include "engine/director/GLView.h"
#include "engine/platform/desktop/EAGLView.h"

#include <memory>

namespace rill {

/// The GL view of a desktop window. The left mouse button and fingers are its touches.
class GLViewImpl : public GLView {
public:
    /// Opens a window as `options` ask, which takes a living `Desktop`. Throws `std::runtime_error` if that fails.
    static GLViewImpl* create(WindowOptions options);
    static GLViewImpl* createWithEAGLView(std::unique_ptr<EAGLView> view);
    /// Opens a window over the whole main screen; it throws as `create` does.
    static GLViewImpl* createWithFullScreen(std::string_view viewName);
    /// The director's view, if there is a director and its view is a window.
    static GLViewImpl* findInstalled();

    /// Takes the colour and depth formats of the next window from the attributes set in `GLView`. Attributes that
    /// name no format of their own leave the one before.
    static void convertAttrs();
    /// The GL formats that the next window is made with.
    static unsigned getColorFormat();
    static unsigned getDepthFormat();

    /// Frame and design size both become the view's size in pixels.
    bool initWithEAGLView(std::unique_ptr<EAGLView> view);
    /// Opens a window of the rectangle's size. The view name goes to the window's title, not to this view.
    bool initWithRect(std::string_view viewName, const Rect& rect, float frameZoomFactor);
    bool initWithFullScreen(std::string_view viewName);

    void end() override;
    bool isOpenGLReady() const override { return view_ != nullptr; }
    void swapBuffers() override { view_->swapBuffers(); }
    void setIMEKeyboardState(bool open) override;
    bool setContentScaleFactor(float contentScaleFactor) override;
    float getContentScaleFactor() const override { return view_->getContentScaleFactor(); }
    bool isRetinaDisplay() const override { return getContentScaleFactor() == 2.0f; }
    EAGLView* getEAGLView() const override { return view_.get(); }

    // What a desktop window adds.

    void setIMECaretRect(const Rect& rect) override;
    /// Also titles the window.
    void setViewName(std::string_view viewname) override;
    /// Where a point in world coordinates lies in the window, in the window system's units.
    Vec2 convertToWindow(const Vec2& point) const;
    /// Acts on pointer, key and window-size events, and ignores the rest.
    void handleEvent(const SDL_Event& event);

private:
    bool initWithOptions(WindowOptions options);
    void handlePointer(EventTouch::EventCode code, std::intptr_t id, Vec2 windowPoint, float pressure = 0);

    /// The window; nothing else holds it, so it closes with this view.
    std::unique_ptr<EAGLView> view_;
};

} // namespace rill
