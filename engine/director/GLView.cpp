/*
 * Lays a design area, in points, onto a frame, in pixels, and passes the platform's touches and
 * wheel turns on as events. A new design or a resized frame ends in `updateDesignResolutionSize`,
 * which derives the scales and the view port; `convertToPixels` then serves drawing, and its
 * inverse, `convertToView`, serves input. Touches live in slots outside the class: a beginning
 * claims one, a move looks it up, and an end or a cancel frees it before its event goes out. The
 * slots have no lock, so touch calls must not overlap between threads.
 */
#include "engine/director/GLView.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rill {
namespace {

GLContextAttrs contextAttrs;

// The live touches, shared by every view. A slot owns the one reference of its touch; the slot's number is the
// touch's id. Bit i of the mask is set while slot i is in use, and only then does the slot's platform id count.
std::array<Touch*, EventTouch::kMaxTouches> touchSlots{};
// One bit for each slot, so `kMaxTouches` must not exceed 32.
std::uint32_t usedSlotsMask = 0;
std::array<std::intptr_t, EventTouch::kMaxTouches> touchIdOfSlot{};

bool isSlotUsed(int slot) {
    return (usedSlotsMask & (1u << slot)) != 0;
}

/// The slot of a live touch, or -1.
int findTouchSlot(std::intptr_t id) {
    for (int slot = 0; slot < EventTouch::kMaxTouches; ++slot)
        if (isSlotUsed(slot) && touchIdOfSlot[slot] == id)
            return slot;
    return -1;
}

/// The lowest free slot, or -1.
int getUnusedIndex() {
    // A freed slot is handed out again, so a touch's id is unique only among the live ones. With
    // slots 0 and 1 in use the mask is 3; once touch 0 ends it is 2, and the next beginning gets
    // slot 0.
    for (int slot = 0; slot < EventTouch::kMaxTouches; ++slot)
        if (!isSlotUsed(slot))
            return slot;
    return -1;
}

void dispatchTouches(EventTouch& event) {
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

const GLContextAttrs& GLView::getGLContextAttrs() {
    return contextAttrs;
}

// No layout runs here, so the view port keeps its old value too, until `resizeFrame` or
// `setDesignResolutionSize` is called.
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

// Take a design of 960 x 640 on a frame of 1920 x 1080, with raw scales of 2 and 1.6875. NO_BORDER
// takes 2, for a view port of 1920 x 1280 that starts at y = -100. SHOW_ALL takes 1.6875, for one
// of 1620 x 1080 that starts at x = 150.
void GLView::updateDesignResolutionSize() {
    // A size of 0 would put zeros into scales that other methods divide by. The old scales stay
    // instead, and the stored sizes are used by the next call that finds all of them positive.
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || designSize_.width <= 0 || designSize_.height <= 0)
        return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::NO_BORDER:
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
        break;
    case ResolutionPolicy::SHOW_ALL:
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        scaleX_ = scaleY_;
        // Rounded up so that the design area never falls short of the frame: 1920 / 1.6875 is
        // 1137.8, which gives 1138 points, and the view port overhangs by a fraction of a pixel.
        // The height is untouched, so a later resize starts from the same height again.
        designSize_.width = std::ceil(frameSize_.width / scaleX_);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        scaleY_ = scaleX_;
        designSize_.height = std::ceil(frameSize_.height / scaleY_);
        break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNSET:
        break;
    }
    // Uses the design size as the policy left it. The area is centred, so the origin is negative
    // on an axis where it overhangs the frame.
    const float viewPortWidth = designSize_.width * scaleX_;
    const float viewPortHeight = designSize_.height * scaleY_;
    viewPort_ = {(frameSize_.width - viewPortWidth) / 2, (frameSize_.height - viewPortHeight) / 2, viewPortWidth,
                 viewPortHeight};

    // Only the director's own view sets its window size: it has none to read back from a view it does not hold, and
    // takes the design of a view when it is given one.
    if (Director* director = Director::findInstance(); director && director->getGLView() == this)
        director->adoptDesignResolution();
}

Size GLView::getVisibleSize() const {
    // Only this policy hides part of the design by more than rounding. In the example of 960 x 640
    // on 1920 x 1080, 960 x 540 points remain visible, starting at (0, 50).
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return {(designSize_.width - frameSize_.width / scaleX_) / 2,
                (designSize_.height - frameSize_.height / scaleY_) / 2};
    return Vec2::ZERO;
}

Rect GLView::getVisibleRect() const {
    return {getVisibleOrigin(), getVisibleSize()};
}

Rect GLView::convertToPixels(const Rect& points) const {
    return {points.origin.x * scaleX_ + viewPort_.origin.x, points.origin.y * scaleY_ + viewPort_.origin.y,
            points.size.width * scaleX_, points.size.height * scaleY_};
}

// Input is measured from the top left, while the view port's origin is from the bottom left. The
// same offset serves both, because a centred area has equal margins above and below. The result
// still runs downwards from the top.
Vec2 GLView::convertToView(float x, float y) const {
    return {(x - viewPort_.origin.x) / scaleX_, (y - viewPort_.origin.y) / scaleY_};
}

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
    const auto [origin, size] = convertToPixels({x, y, w, h});
    Camera::setDefaultViewport({origin.x, origin.y, size.width, size.height});
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    const auto [origin, size] = convertToPixels({x, y, w, h});
    glScissor(saturate<GLint>(origin.x), saturate<GLint>(origin.y), saturate<GLsizei>(size.width),
              saturate<GLsizei>(size.height));
}

bool GLView::isScissorEnabled() const {
    return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

// Undoes `convertToPixels`. The box was set in whole pixels, so the points read back can differ by
// a fraction from those given to `setScissorInPoints`.
Rect GLView::getScissorRect() const {
    GLfloat box[4] = {};
    glGetFloatv(GL_SCISSOR_BOX, box);
    return {(box[0] - viewPort_.origin.x) / scaleX_, (box[1] - viewPort_.origin.y) / scaleY_, box[2] / scaleX_,
            box[3] / scaleY_};
}

bool GLView::readFrame(Image& image) const {
    const int width = saturate<int>(frameSize_.width);
    const int height = saturate<int>(frameSize_.height);
    if (width <= 0 || height <= 0)
        return false;
    // Widened before multiplying, so that the size of a large frame is not computed in `int`.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    // Rows must be packed without gaps, as the buffer has no room for padding. Under an alignment
    // of 8, a row of 3 pixels would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&](int index) { return pixels.begin() + index * rowBytes; };
    // GL delivers the bottom row first, so rows are swapped in place from the outside in. With a
    // height of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
    return image.initWithRawData(pixels, width, height);
}

void GLView::handleTouchesBegin(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    EventTouch touchEvent;
    for (int i = 0; i < num; ++i) {
        // Slots are claimed inside the loop, so this also catches an id that is repeated within
        // one call.
        if (findTouchSlot(ids[i]) >= 0)
            continue;
        const int slot = getUnusedIndex();
        if (slot < 0)
            continue;
        usedSlotsMask |= 1u << slot;
        auto* touch = new Touch();
        const Vec2 point = convertToView(xs[i], ys[i]);
        touch->setTouchInfo(slot, point.x, point.y, 0, 0);
        touchSlots[slot] = touch;
        touchIdOfSlot[slot] = ids[i];
        touchEvent.touches_.push_back(touch);
    }
    if (touchEvent.touches_.empty())
        return;
    touchEvent.setEventCode(EventTouch::EventCode::BEGAN);
    dispatchTouches(touchEvent);
}

void GLView::handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesMove(num, ids, xs, ys, nullptr, nullptr);
}

void GLView::handleTouchesMove(int num, const std::intptr_t ids[], const float xs[], const float ys[], const float fs[],
                               const float ms[]) {
    EventTouch touchEvent;
    for (int i = 0; i < num; ++i) {
        const float force = fs ? fs[i] : 0;
        const float maxForce = ms ? ms[i] : 0;
        const int slot = findTouchSlot(ids[i]);
        if (slot < 0)
            continue;
        const Vec2 point = convertToView(xs[i], ys[i]);
        touchSlots[slot]->setTouchInfo(slot, point.x, point.y, force, maxForce);
        touchEvent.touches_.push_back(touchSlots[slot]);
    }
    if (touchEvent.touches_.empty())
        return;
    touchEvent.setEventCode(EventTouch::EventCode::MOVED);
    dispatchTouches(touchEvent);
}

// The slots are emptied before the event is sent, so a listener that ends or cancels touches in
// turn cannot reach these again, and an id repeated in one call is found only once. Both matter
// because each touch in the event is released once afterwards; until then the slot's former
// reference keeps it alive for the listeners.
void GLView::handleTouchesOfEndOrCancel(EventTouch::EventCode code, int num, const std::intptr_t ids[],
                                        const float xs[], const float ys[]) {
    EventTouch touchEvent;
    for (int i = 0; i < num; ++i) {
        const int slot = findTouchSlot(ids[i]);
        if (slot < 0)
            continue;
        Touch* touch = touchSlots[slot];
        const Vec2 point = convertToView(xs[i], ys[i]);
        touch->setTouchInfo(slot, point.x, point.y, 0, 0);
        touchEvent.touches_.push_back(touch);
        touchSlots[slot] = nullptr;
        usedSlotsMask &= ~(1u << slot);
    }
    if (touchEvent.touches_.empty())
        return;
    touchEvent.setEventCode(code);
    dispatchTouches(touchEvent);
    // The slots' references: a touch outlives its end only where a listener kept one of its own.
    for (Touch* touch : touchEvent.touches_)
        touch->release();
}

void GLView::handleTouchesEnd(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesOfEndOrCancel(EventTouch::EventCode::ENDED, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, const std::intptr_t ids[], const float xs[], const float ys[]) {
    handleTouchesOfEndOrCancel(EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

// Positions are turned back into pixels because `handleTouchesCancel` takes platform input and
// converts it again. All the touches go into one event. With none alive, the count is 0, the unset
// arrays are not read and no event is sent.
void GLView::cancelAllTouches() {
    std::intptr_t ids[EventTouch::kMaxTouches];
    float xs[EventTouch::kMaxTouches];
    float ys[EventTouch::kMaxTouches];
    int count = 0;
    for (int slot = 0; slot < EventTouch::kMaxTouches; ++slot) {
        if (!isSlotUsed(slot))
            continue;
        const Vec2 pixel = convertToPixels({touchSlots[slot]->getLocationInView(), {}}).origin;
        ids[count] = touchIdOfSlot[slot];
        xs[count] = pixel.x;
        ys[count] = pixel.y;
        ++count;
    }
    handleTouchesCancel(count, ids, xs, ys);
}

// The position is not checked against the design area, so a pointer over a border still sends its
// event. The notches are passed on unscaled.
void GLView::handleScroll(const Vec2& position, const Vec2& notches) {
    Director* director = Director::getInstance();
    EventMouse event(director->convertToGL(convertToView(position.x, position.y)), notches);
    director->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace rill
