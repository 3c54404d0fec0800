#pragma once

#include "engine/director/GLView.h"
#include "engine/platform/desktop/EAGLView.h"
#include "engine/platform/desktop/KeyboardRouter.h"

#include <memory>

namespace rill {

/// The GL view of a desktop window. The left mouse button and fingers are its touches.
class GLViewImpl : public GLView {
public:
    /// Opens a window, which takes a living `Desktop`. Throws `std::runtime_error` if that fails.
    static GLViewImpl* create(WindowOptions options);
    static GLViewImpl* createWithFullScreen(std::string_view viewName);
    static GLViewImpl* createWithEAGLView(std::unique_ptr<EAGLView> view);
    /// The director's view, if there is a director and its view is a window.
    static GLViewImpl* findInstalled();

    explicit GLViewImpl(std::unique_ptr<EAGLView> view);

    /// Takes the colour and depth formats of the next window from the attributes set in `GLView`. Attributes that
    /// name no format of their own leave the one before.
    static void convertAttrs();
    /// The GL formats that `create` makes a window with.
    static unsigned getColorFormat();
    static unsigned getDepthFormat();

    EAGLView* getEAGLView() const { return view_.get(); }

    /// Where a point in world coordinates lies in the window, in the window system's units.
    Vec2 convertToWindow(const Vec2& point) const;

    /// Acts on pointer, key and window-size events, and ignores the rest.
    void handleEvent(const SDL_Event& event);

    void end() override;
    bool isOpenGLReady() const override { return view_ != nullptr; }
    void swapBuffers() override { view_->swapBuffers(); }
    void setIMEKeyboardState(bool open) override { keyboard_.setTextInputActive(open); }
    void setIMECaretRect(const Rect& rect) override;
    float getContentScaleFactor() const override { return view_->getContentScaleFactor(); }
    void setViewName(std::string_view name) override;

private:
    void handlePointer(EventTouch::EventCode code, std::int64_t id, Vec2 windowPoint, float pressure = 0);

    std::unique_ptr<EAGLView> view_;
    KeyboardRouter keyboard_;
};

} // namespace rill
