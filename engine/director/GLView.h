#pragma once

#include "engine/core/Ref.h"
#include "engine/events/EventTouch.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rill {

class EAGLView;
class Image;

/// How the design area is laid onto a frame of another shape.
enum class ResolutionPolicy : std::int32_t {
    EXACT_FIT = 0,    ///< Stretched, with a scale of its own on each axis.
    NO_BORDER = 1,    ///< Fills the frame, and overhangs it on one axis.
    SHOW_ALL = 2,     ///< Wholly visible, with borders.
    FIXED_HEIGHT = 3, ///< The design width changes to fit.
    FIXED_WIDTH = 4,  ///< The design height changes to fit.
    UNSET = 5,        ///< Lays the design out as `EXACT_FIT` does.
};

/// The bits per pixel asked of a surface.
struct GLContextAttrs {
    std::int32_t redBits = 5;
    std::int32_t greenBits = 6;
    std::int32_t blueBits = 5;
    std::int32_t alphaBits = 0;
    std::int32_t depthBits = 16;
    std::int32_t stencilBits = 0;
};

/// The engine's side of the drawing surface. It maps the design resolution, in points, onto the frame, in pixels, and
/// turns the platform's touches into events.
class GLView : public Ref {
public:
    /// The attributes for surfaces yet to be made.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    /// Closes the surface and gives up the reference that the director held; the director calls it as it ends.
    virtual void end() = 0;
    virtual bool isOpenGLReady() const = 0;
    virtual void swapBuffers() = 0;
    /// Starts or stops text entry, which goes to the `IMEDispatcher`.
    virtual void setIMEKeyboardState(bool open) = 0;
    virtual bool windowShouldClose() { return false; }
    virtual void pollInputEvents() { pollEvents(); }
    /// Lets a view that has no loop of its own gather input, at the start of each frame.
    virtual void pollEvents() {}

    virtual const Size& getFrameSize() const { return frameSize_; }
    /// Sets the frame and a design resolution of the same size, and leaves the scales as they are.
    virtual void setFrameSize(float width, float height);
    virtual void setFrameZoomFactor(float /*zoomFactor*/) {}
    virtual float getFrameZoomFactor() const { return 1; }
    virtual void setCursorVisible(bool /*visible*/) {}
    virtual int getRetinaFactor() const { return 1; }
    /// Answers whether the view took the factor.
    virtual bool setContentScaleFactor(float /*scaleFactor*/) { return false; }
    /// Pixels per unit of the window system.
    virtual float getContentScaleFactor() const { return 1; }
    virtual bool isRetinaDisplay() const { return false; }
    virtual EAGLView* getEAGLView() const { return nullptr; }

    /// The part of the design area that is on screen.
    virtual Size getVisibleSize() const;
    virtual Vec2 getVisibleOrigin() const;
    virtual Rect getVisibleRect() const;

    /// A width or height of 0 changes nothing.
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    virtual const Size& getDesignResolutionSize() const { return designSize_; }

    /// Sets the cameras' default view port.
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled() const;
    /// The scissor box, in points.
    virtual Rect getScissorRect() const;

    virtual void setViewName(std::string_view viewname) { viewName_ = viewname; }

    /// Each touch is given by the platform's id for it and its place in pixels from the frame's top left. At most
    /// `EventTouch::kMaxTouches` live at once; beyond them, and for repeated beginnings and unknown ids, a touch is
    /// ignored, and a call of nothing but ignored touches sends no event.
    virtual void handleTouchesBegin(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    virtual void handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    virtual void handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[],
                                   const float fs[], const float ms[]);
    virtual void handleTouchesEnd(int num, const std::intptr_t ids[], const float xs[], const float ys[]);
    virtual void handleTouchesCancel(int num, const std::intptr_t ids[], const float xs[], const float ys[]);

    // What a desktop window adds.

    /// Tells an input method where, in world coordinates, the text is that it should put its candidates beside.
    virtual void setIMECaretRect(const Rect& /*rect*/) {}
    /// Follows a change of the surface's size, keeping the design resolution and its policy.
    void resizeFrame(const Size& pixels);
    /// Cancels every live touch where it is.
    void cancelAllTouches();
    /// Sends a turn of the wheel, with the pointer at `position` pixels from the frame's top left.
    void handleScroll(const Vec2& position, const Vec2& notches);
    /// Copies what has been drawn into `image`, upright and of the frame's size.
    bool readFrame(Image& image) const;

    const std::string& getViewName() const { return viewName_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    /// From points to pixels of the frame, both from the bottom left.
    Rect convertToPixels(const Rect& points) const;

    /// Where the design area lies, in pixels of the frame.
    const Rect& getViewPortRect() const { return viewPort_; }
    /// Pixels per point.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

protected:
    void updateDesignResolutionSize();

    Size frameSize_;
    Size designSize_;
    Rect viewPort_;
    std::string viewName_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::UNSET;

private:
    Vec2 convertToView(float x, float y) const;
    void handleTouchesOfEndOrCancel(EventTouch::EventCode code, int num, const std::intptr_t ids[], const float xs[],
                                    const float ys[]);
};

} // namespace rill
