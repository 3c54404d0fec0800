#include "engine/director/GLView.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rill {
namespace {

GLContextAttrs contextAttrs;

} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

const GLContextAttrs& GLView::getGLContextAttrs() {
    return contextAttrs;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = designSize_ = {width, height};
}

void GLView::resizeFrame(const Size& pixels) {
    frameSize_ = pixels;
    updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width == 0 || height == 0)
        return;
    designSize_ = {width, height};
    policy_ = policy;
    updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize() {
    if (std::min({frameSize_.width, frameSize_.height, designSize_.width, designSize_.height}) <= 0)
        return;
    scale_ = {frameSize_.width / designSize_.width, frameSize_.height / designSize_.height};
    switch (policy_) {
    case ResolutionPolicy::NoBorder:
        scale_.x = scale_.y = std::max(scale_.x, scale_.y);
        break;
    case ResolutionPolicy::ShowAll:
        scale_.x = scale_.y = std::min(scale_.x, scale_.y);
        break;
    case ResolutionPolicy::FixedHeight:
        scale_.x = scale_.y;
        designSize_.width = std::ceil(frameSize_.width / scale_.x);
        break;
    case ResolutionPolicy::FixedWidth:
        scale_.y = scale_.x;
        designSize_.height = std::ceil(frameSize_.height / scale_.y);
        break;
    case ResolutionPolicy::ExactFit:
    case ResolutionPolicy::Unset:
        break;
    }
    const Size covered(designSize_.width * scale_.x, designSize_.height * scale_.y);
    viewPort_ = {(frameSize_ - covered).center(), covered};

    if (Director* director = Director::findInstance(); director && director->getGLView() == this)
        director->adoptDesignResolution();
}

Size GLView::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NoBorder)
        return designSize_;
    return {frameSize_.width / scale_.x, frameSize_.height / scale_.y};
}

Vec2 GLView::getVisibleOrigin() const {
    return (designSize_ - getVisibleSize()).center();
}

Rect GLView::convertToPixels(const Rect& points) const {
    return {points.origin.x * scale_.x + viewPort_.origin.x, points.origin.y * scale_.y + viewPort_.origin.y,
            points.size.width * scale_.x, points.size.height * scale_.y};
}

Vec2 GLView::convertToView(const Vec2& pixels) const {
    return {(pixels.x - viewPort_.origin.x) / scale_.x, (pixels.y - viewPort_.origin.y) / scale_.y};
}

void GLView::setViewPortInPoints(float x, float y, float width, float height) {
    const auto [origin, size] = convertToPixels({x, y, width, height});
    Camera::setDefaultViewport({origin.x, origin.y, size.width, size.height});
}

void GLView::setScissorInPoints(float x, float y, float width, float height) {
    const auto [origin, size] = convertToPixels({x, y, width, height});
    glScissor(saturate<GLint>(origin.x), saturate<GLint>(origin.y), saturate<GLsizei>(size.width),
              saturate<GLsizei>(size.height));
}

bool GLView::isScissorEnabled() const {
    return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

Rect GLView::getScissorRect() const {
    GLfloat box[4] = {};
    glGetFloatv(GL_SCISSOR_BOX, box);
    return {convertToView({box[0], box[1]}), {box[2] / scale_.x, box[3] / scale_.y}};
}

bool GLView::readFrame(Image& image) const {
    const int width = saturate<int>(frameSize_.width);
    const int height = saturate<int>(frameSize_.height);
    if (width <= 0 || height <= 0)
        return false;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int index) { return pixels.begin() + index * rowBytes; };
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
    return image.initWithRawData(pixels, width, height);
}

void GLView::handleTouchesBegin(std::span<const RawTouch> touches) {
    handleTouches(EventTouch::EventCode::Began, touches);
}

void GLView::handleTouchesMove(std::span<const RawTouch> touches) {
    handleTouches(EventTouch::EventCode::Moved, touches);
}

void GLView::handleTouchesEnd(std::span<const RawTouch> touches) {
    handleTouches(EventTouch::EventCode::Ended, touches);
}

void GLView::handleTouchesCancel(std::span<const RawTouch> touches) {
    handleTouches(EventTouch::EventCode::Cancelled, touches);
}

void GLView::cancelAllTouches() {
    std::vector<RawTouch> live;
    for (const auto& [platformId, touch] : touchSlots_)
        if (touch)
            live.push_back({platformId, convertToPixels({touch->getLocationInView(), {}}).origin});
    handleTouchesCancel(live);
}

GLView::TouchSlot* GLView::findSlot(std::int64_t platformId) {
    for (TouchSlot& slot : touchSlots_)
        if (slot.touch && slot.platformId == platformId)
            return &slot;
    return nullptr;
}

GLView::TouchSlot* GLView::openSlot(std::int64_t platformId) {
    if (findSlot(platformId))
        return nullptr;
    for (TouchSlot& slot : touchSlots_)
        if (!slot.touch)
            return &(slot = {platformId, makeRef<Touch>()});
    return nullptr;
}

void GLView::handleTouches(EventTouch::EventCode code, std::span<const RawTouch> touches) {
    using Code = EventTouch::EventCode;
    std::vector<RefPtr<Touch>> affected;
    for (const RawTouch& raw : touches) {
        TouchSlot* slot = code == Code::Began ? openSlot(raw.id) : findSlot(raw.id);
        if (!slot)
            continue;
        const Vec2 point = convertToView(raw.position);
        slot->touch->setTouchInfo(static_cast<int>(slot - touchSlots_.data()), point.x, point.y, raw.force,
                                  raw.maxForce);
        affected.push_back(slot->touch);
        if (code == Code::Ended || code == Code::Cancelled)
            slot->touch.reset();
    }
    if (affected.empty())
        return;
    EventTouch event(code, {affected.begin(), affected.end()});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleScroll(const Vec2& position, const Vec2& notches) {
    Director* director = Director::getInstance();
    EventMouse event(director->convertToGL(convertToView(position)), notches);
    director->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace rill
