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
constexpr std::int64_t kMouseId = -1;

unsigned colorFormat = GL_RGB565;
unsigned depthFormat = GL_DEPTH_COMPONENT24;

} // namespace

using Code = EventTouch::EventCode;

GLViewImpl* GLViewImpl::create(WindowOptions options) {
    convertAttrs();
    return createWithEAGLView(std::make_unique<EAGLView>(std::move(options), colorFormat, depthFormat));
}

void GLViewImpl::convertAttrs() {
    const GLContextAttrs& attrs = getGLContextAttrs();
    const auto colorBits = std::tuple(attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits);
    if (colorBits == std::tuple(8, 8, 8, 8))
        colorFormat = GL_RGBA8;
    else if (colorBits == std::tuple(5, 6, 5, 0))
        colorFormat = GL_RGB565;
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

GLViewImpl* GLViewImpl::createWithFullScreen(std::string_view viewName) {
    return create({.title = std::string(viewName), .fullScreen = true});
}

GLViewImpl* GLViewImpl::createWithEAGLView(std::unique_ptr<EAGLView> view) {
    return make<GLViewImpl>(std::move(view));
}

GLViewImpl* GLViewImpl::findInstalled() {
    const Director* director = Director::findInstance();
    return director ? dynamic_cast<GLViewImpl*>(director->getGLView()) : nullptr;
}

GLViewImpl::GLViewImpl(std::unique_ptr<EAGLView> view) : view_(std::move(view)) {
    setFrameSize(view_->surfaceSize().width, view_->surfaceSize().height);
}

void GLViewImpl::end() {
    if (FrameClock* clock = Service<FrameClock>::get())
        clock->stopMainLoop();
    view_.reset();
}

void GLViewImpl::setViewName(std::string_view name) {
    GLView::setViewName(name);
    SDL_SetWindowTitle(view_->getWindow(), getViewName().c_str());
}

Vec2 GLViewImpl::convertToWindow(const Vec2& point) const {
    const Vec4 clip = Director::getInstance()->getClipTransform() * Vec4(point.x, point.y, 0, 1);
    const Vec2 design = getDesignResolutionSize().at({(1 + clip.x / clip.w) / 2, (1 + clip.y / clip.w) / 2});
    const Vec2 pixel = convertToPixels({design, {}}).origin;
    return view_->convertPointFromSurfaceToView({pixel.x, getFrameSize().height - pixel.y});
}

void GLViewImpl::setIMECaretRect(const Rect& rect) {
    const Vec2 topLeft = convertToWindow({rect.getMinX(), rect.getMaxY()});
    const Vec2 extent = convertToWindow({rect.getMaxX(), rect.getMinY()}) - topLeft;
    const SDL_Rect area{saturate<int>(topLeft.x), saturate<int>(topLeft.y), saturate<int>(extent.x),
                        saturate<int>(extent.y)};
    SDL_SetTextInputRect(&area);
}

void GLViewImpl::handleEvent(const SDL_Event& event) {
    const auto handleFinger = [&](Code code) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        handlePointer(code, finger.fingerId, view_->getWindowSize().at({finger.x, finger.y}), finger.pressure);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT)
            handlePointer(event.type == SDL_MOUSEBUTTONDOWN ? Code::Began : Code::Ended, kMouseId,
                          {button.x, button.y});
        break;
    case SDL_MOUSEMOTION:
        handlePointer(Code::Moved, kMouseId, {event.motion.x, event.motion.y});
        break;
    case SDL_FINGERDOWN:
        handleFinger(Code::Began);
        break;
    case SDL_FINGERMOTION:
        handleFinger(Code::Moved);
        break;
    case SDL_FINGERUP:
        handleFinger(Code::Ended);
        break;
    case SDL_MOUSEWHEEL:
        handleScroll(view_->convertPointFromViewToSurface({event.wheel.mouseX, event.wheel.mouseY}),
                     {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            view_->layoutSubviews();
            resizeFrame(view_->surfaceSize());
        }
        break;
    default:
        keyboard_.handleEvent(event);
        break;
    }
}

void GLViewImpl::handlePointer(Code code, std::int64_t id, Vec2 windowPoint, float pressure) {
    const Vec2 point = view_->convertPointFromViewToSurface(windowPoint);
    if (code == Code::Moved)
        handleTouchesMove(std::array{RawTouch{id, point, pressure, id == kMouseId ? 0.0f : 1.0f}});
    else if (code == Code::Ended)
        handleTouchesEnd(std::array{RawTouch{id, point}});
    else if (Rect({}, getFrameSize()).containsPoint(point)) // A drag may go on over the bars, but not start there.
        handleTouchesBegin(std::array{RawTouch{id, point}});
}

} // namespace rill
