#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/events/EventTouch.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rill {

class Image;

/// How the design area is laid onto a frame of another shape.
enum class ResolutionPolicy {
    ExactFit,    ///< Stretched.
    NoBorder,    ///< Fills the frame, and overhangs it on one axis.
    ShowAll,     ///< Wholly visible, with borders.
    FixedHeight, ///< The design width changes to fit.
    FixedWidth,  ///< The design height changes to fit.
    Unset,
};

/// The bits per pixel asked of a surface.
struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
};

/// A touch as the platform reports it.
struct RawTouch {
    std::int64_t id = 0; ///< Any number that stays the same from beginning to end.
    Vec2 position;       ///< Pixels from the frame's top left.
    float force = 0;
    float maxForce = 0;
};

/// The engine's side of the drawing surface. It maps the design resolution, in points, onto the frame, in pixels, and
/// turns the platform's touches into events.
class GLView : public Ref {
public:
    /// The attributes for surfaces yet to be made.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    /// Closes the surface; the director calls it as it ends.
    virtual void end() = 0;
    virtual bool isOpenGLReady() const = 0;
    virtual void swapBuffers() = 0;
    /// Starts or stops text entry, which goes to the `IMEDispatcher`.
    virtual void setIMEKeyboardState(bool open) = 0;
    /// Tells an input method where, in world coordinates, the text is that it should put its candidates beside.
    virtual void setIMECaretRect(const Rect& /*rect*/) {}
    /// Lets a view that has no loop of its own gather input, at the start of each frame.
    virtual void pollEvents() {}
    /// Pixels per unit of the window system.
    virtual float getContentScaleFactor() const { return 1; }
    bool isRetinaDisplay() const { return getContentScaleFactor() == 2; }

    virtual void setViewName(std::string_view name) { viewName_ = name; }
    const std::string& getViewName() const { return viewName_; }

    const Size& getFrameSize() const { return frameSize_; }
    /// Sets the frame and, for a start, a design resolution of the same size.
    void setFrameSize(float width, float height);
    /// Follows a change of the surface's size, keeping the design resolution and its policy.
    void resizeFrame(const Size& pixels);

    /// A width or height of 0 changes nothing.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    /// Pixels per point.
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    /// Where the design area lies, in pixels of the frame.
    const Rect& getViewPortRect() const { return viewPort_; }

    /// The part of the design area that is on screen.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return {getVisibleOrigin(), getVisibleSize()}; }

    /// From points to pixels of the frame, both from the bottom left.
    Rect convertToPixels(const Rect& points) const;

    /// Sets the cameras' default view port.
    void setViewPortInPoints(float x, float y, float width, float height);
    void setScissorInPoints(float x, float y, float width, float height);
    bool isScissorEnabled() const;
    /// The scissor box, in points.
    Rect getScissorRect() const;

    /// Copies what has been drawn into `image`, upright and of the frame's size.
    bool readFrame(Image& image) const;

    /// Touches beyond `EventTouch::kMaxTouches`, repeated beginnings and unknown ids are ignored.
    void handleTouchesBegin(std::span<const RawTouch> touches);
    void handleTouchesMove(std::span<const RawTouch> touches);
    void handleTouchesEnd(std::span<const RawTouch> touches);
    void handleTouchesCancel(std::span<const RawTouch> touches);
    /// Cancels every live touch where it is.
    void cancelAllTouches();
    /// Sends a turn of the wheel, with the pointer at `position` pixels from the frame's top left.
    void handleScroll(const Vec2& position, const Vec2& notches);

private:
    struct TouchSlot {
        std::int64_t platformId = 0;
        RefPtr<Touch> touch;
    };

    void updateDesignResolutionSize();
    Vec2 convertToView(const Vec2& pixels) const;
    TouchSlot* findSlot(std::int64_t platformId);
    TouchSlot* openSlot(std::int64_t platformId);
    void handleTouches(EventTouch::EventCode code, std::span<const RawTouch> touches);

    Size frameSize_;
    Size designSize_;
    Rect viewPort_;
    Vec2 scale_{1, 1};
    ResolutionPolicy policy_ = ResolutionPolicy::Unset;
    std::string viewName_;
    std::array<TouchSlot, EventTouch::kMaxTouches> touchSlots_;
};

} // namespace rill
