/*
 * Opens a desktop window for the engine, feeds its input in as touches, scrolls and keys, and maps
 * world points back to window positions. The ways of opening meet in `initWithEAGLView`, which
 * takes the window over and sets the frame size from it. Pointer events pass through
 * `handlePointer`, which converts window units to surface points and picks the touch handler. The
 * two GL formats are shared between views, so they must be settled before a window is made.
 */
#include "engine/platform/desktop/GLViewImpl.h"

#include "engine/director/Director.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Service.h"
#include "engine/renderer/OpenGL.h"

#include <SDL.h>

#include <tuple>
#include <utility>

namespace rill {
namespace {

/// No finger has a negative id.
constexpr std::intptr_t kMouseId = -1;

unsigned colorFormat = GL_RGB565;
unsigned depthFormat = GL_DEPTH_COMPONENT24;

} // namespace

using Code = EventTouch::EventCode;

GLViewImpl* GLViewImpl::create(WindowOptions options) {
    return make<GLViewImpl>(&GLViewImpl::initWithOptions, std::move(options));
}

GLViewImpl* GLViewImpl::createWithEAGLView(std::unique_ptr<EAGLView> view) {
    return make<GLViewImpl>(&GLViewImpl::initWithEAGLView, std::move(view));
}

GLViewImpl* GLViewImpl::createWithFullScreen(std::string_view viewName) {
    return make<GLViewImpl>(&GLViewImpl::initWithFullScreen, viewName);
}

GLViewImpl* GLViewImpl::findInstalled() {
    const Director* director = Director::findInstance();
    return director ? dynamic_cast<GLViewImpl*>(director->getGLView()) : nullptr;
}

// Bits of 5, 6, 5, 0 choose GL_RGB565, while 8, 8, 8, 0 match neither case and keep the earlier
// colour format.
void GLViewImpl::convertAttrs() {
    const GLContextAttrs& attrs = getGLContextAttrs();
    const auto colorBits = std::tuple(attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits);
    if (colorBits == std::tuple(8, 8, 8, 8))
        colorFormat = GL_RGBA8;
    else if (colorBits == std::tuple(5, 6, 5, 0))
        colorFormat = GL_RGB565;
    // Depth and stencil are judged as a pair: 24 with 8 gives the packed format, 0 with 0 gives
    // none, and 24 with 0 leaves the format unchanged.
    if (attrs.depthBits == 24 && attrs.stencilBits == 8)
        depthFormat = GL_DEPTH24_STENCIL8;
    else if (attrs.depthBits == 0 && attrs.stencilBits == 0)
        depthFormat = GL_NONE;
}

unsigned GLViewImpl::getColorFormat() {
    return colorFormat;
}

unsigned GLViewImpl::getDepthFormat() {
    return depthFormat;
}

bool GLViewImpl::initWithEAGLView(std::unique_ptr<EAGLView> view) {
    view_ = std::move(view);
    setFrameSize(static_cast<float>(view_->getWidth()), static_cast<float>(view_->getHeight()));
    return true;
}

bool GLViewImpl::initWithOptions(WindowOptions options) {
    convertAttrs();
    // A window is given every touch of the fingers on it, as many as they are, without being asked.
    return initWithEAGLView(std::make_unique<EAGLView>(std::move(options), colorFormat, depthFormat, false, false, 0));
}

bool GLViewImpl::initWithRect(std::string_view viewName, const Rect& rect, float /*frameZoomFactor*/) {
    // A rectangle that is the whole main screen is the screen itself, taken over in the mode that it is in.
    SDL_Rect screen{};
    // The rectangle is compared by size alone, so its origin plays no part. If SDL cannot report
    // display 0, the window is an ordinary one.
    const bool wholeScreen = SDL_GetDisplayBounds(0, &screen) == 0 && rect.size == Size(screen.w, screen.h);
    return initWithOptions({.title = std::string(viewName), .size = rect.size, .fullScreen = wholeScreen});
}

bool GLViewImpl::initWithFullScreen(std::string_view viewName) {
    SDL_Rect screen{};
    const Rect bounds = SDL_GetDisplayBounds(0, &screen) == 0 ? Rect(screen.x, screen.y, screen.w, screen.h) : Rect();
    return initWithRect(viewName, bounds, 1.0f);
}

void GLViewImpl::end() {
    // The frame clock belongs to the desktop shell, which outlives every view; ending stops it rather than deleting
    // it. The window closes with the view that holds it.
    if (FrameClock* clock = Service<FrameClock>::get())
        clock->stopMainLoop();
    // Once the view is gone, methods that go through `view_`, such as `swapBuffers`, must not be
    // called. `release` comes last because it may delete this object.
    view_.reset();
    release();
}

void GLViewImpl::setIMEKeyboardState(bool open) {
    if (open)
        view_->becomeFirstResponder();
    else
        view_->resignFirstResponder();
}

bool GLViewImpl::setContentScaleFactor(float contentScaleFactor) {
    scaleX_ = scaleY_ = contentScaleFactor;
    view_->layoutSubviews();
    return true;
}

void GLViewImpl::setViewName(std::string_view viewname) {
    GLView::setViewName(viewname);
    // SDL needs a terminated string, which a `string_view` does not promise, so the title is read
    // back from the base class.
    SDL_SetWindowTitle(view_->getWindow(), getViewName().c_str());
}

// Takes the point through clip space to a fraction of the design size, then to pixels and window
// units. A clip x of 0.5 with w 1 gives (1 + 0.5) / 2 = 0.75, three quarters of the way across.
Vec2 GLViewImpl::convertToWindow(const Vec2& point) const {
    Mat4 transform;
    Director::getInstance()->getClipTransform(&transform);
    const Vec4 clip = transform * Vec4(point.x, point.y, 0, 1);
    const Vec2 design = getDesignResolutionSize().at({(1 + clip.x / clip.w) / 2, (1 + clip.y / clip.w) / 2});
    const Vec2 pixel = convertToPixels({design, {}}).origin;
    // Pixels count up from the bottom and surface points down from the top: with a frame 600 high,
    // y 150 becomes 450.
    return view_->convertPointFromSurfaceToView({pixel.x, getFrameSize().height - pixel.y});
}

void GLViewImpl::setIMECaretRect(const Rect& rect) {
    // World y grows upwards, so the top left corner pairs the least x with the greatest y. The
    // extent then comes out positive in the window, where y grows downwards.
    const Vec2 topLeft = convertToWindow({rect.getMinX(), rect.getMaxY()});
    const Vec2 extent = convertToWindow({rect.getMaxX(), rect.getMinY()}) - topLeft;
    const SDL_Rect area{saturate<int>(topLeft.x), saturate<int>(topLeft.y), saturate<int>(extent.x),
                        saturate<int>(extent.y)};
    SDL_SetTextInputRect(&area);
}

void GLViewImpl::handleEvent(const SDL_Event& event) {
    const auto handleFinger = [&](Code code) {
        // SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide
        // is 400.
        const SDL_TouchFingerEvent& finger = event.tfinger;
        handlePointer(code, finger.fingerId, view_->getWindowSize().at({finger.x, finger.y}), finger.pressure);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT)
            handlePointer(event.type == SDL_MOUSEBUTTONDOWN ? Code::BEGAN : Code::ENDED, kMouseId,
                          {button.x, button.y});
        break;
    case SDL_MOUSEMOTION:
        handlePointer(Code::MOVED, kMouseId, {event.motion.x, event.motion.y});
        break;
    case SDL_FINGERDOWN:
        handleFinger(Code::BEGAN);
        break;
    case SDL_FINGERMOTION:
        handleFinger(Code::MOVED);
        break;
    case SDL_FINGERUP:
        handleFinger(Code::ENDED);
        break;
    case SDL_MOUSEWHEEL:
        handleScroll(view_->convertPointFromViewToSurface({event.wheel.mouseX, event.wheel.mouseY}),
                     {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            view_->layoutSubviews();
        break;
    default:
        view_->handleKeyboardEvent(event);
        break;
    }
}

void GLViewImpl::handlePointer(Code code, std::intptr_t id, Vec2 windowPoint, float pressure) {
    const Vec2 point = view_->convertPointFromViewToSurface(windowPoint);
    if (code == Code::MOVED) {
        // The mouse has no force to report, so its maximum is 0; SDL's finger pressure runs from 0
        // to 1.
        const float maxForce = id == kMouseId ? 0.0f : 1.0f;
        handleTouchesMove(1, &id, &point.x, &point.y, &pressure, &maxForce);
    } else if (code == Code::ENDED) {
        handleTouchesEnd(1, &id, &point.x, &point.y);
    } else if (Rect({}, getFrameSize()).containsPoint(point)) { // A drag may go on over the bars, but not start there.
        handleTouchesBegin(1, &id, &point.x, &point.y);
    }
}

} // namespace rill
