/*
 * Opens an SDL window, keeps a picture of bounded shape centred in it, and turns keyboard focus
 * into text-input messages. Construction opens the window, makes the renderer and its context,
 * then lays out the buffers; a later layout also resizes the director's view and redraws. A
 * finished frame goes through swapBuffers, which resolves multisampling before the renderer shows
 * it. The text methods share markedText_, the unfinished composition, and clear it before passing
 * typed text to the IMEDispatcher.
 */
#include "engine/platform/desktop/EAGLView.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/renderer/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace rill {
namespace {

/// Leaves room for the title bar.
constexpr float kMostOfTheScreen = 0.92f;
constexpr int kSmallestSide = 160;

// Shrinks but never enlarges, by one factor for both sides. On a usable area of 1920 x 1040 the
// room is 1766.4 x 956.8, so 640 x 1136 is scaled by about 0.842 to 539 x 957. Where SDL cannot
// tell the bounds, the size stays as asked.
Size fitToScreen(const Size& size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return size;
    const Size room = Size(screen.w, screen.h) * kMostOfTheScreen;
    return size * std::min({1.0f, room.width / size.width, room.height / size.height});
}

SDL_Window* openWindow(const WindowOptions& options, bool offscreen) {
    // Depth and stencil belong to the renderer's own frame buffer; the window only receives the finished picture.
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3}, // For copying between frame buffers; all drawing is GL ES 2.
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
    };
    // SDL reads these when it creates the window and the context, so they have to be set before
    // either exists.
    for (const auto& [attribute, value] : kAttributes)
        SDL_GL_SetAttribute(attribute, value);

    const Size size = offscreen ? options.size : fitToScreen(options.size);
    const Uint32 style = options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          saturate<int>(std::round(size.width)), saturate<int>(std::round(size.height)),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | style);
    if (!window)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    if (!offscreen)
        SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_StopTextInput(); // SDL starts with it on, and an input method would take the keys.
    return window;
}

} // namespace

// Members are initialised in the order of their declaration, so options_ and offscreen_ are ready
// when openWindow reads them. The renderer is declared after the window and so is destroyed before
// it, while its context still has a window.
EAGLView::EAGLView(WindowOptions options, unsigned pixelFormat, unsigned depthFormat, bool preserveBackbuffer,
                   bool multiSampling, unsigned numberOfSamples)
    : options_(std::move(options)),
      offscreen_(SDL_GetCurrentVideoDriver() == std::string_view("offscreen")),
      window_(openWindow(options_, offscreen_), SDL_DestroyWindow),
      pixelFormat_(pixelFormat),
      depthFormat_(depthFormat),
      preserveBackbuffer_(preserveBackbuffer),
      multiSampling_(multiSampling),
      requestedSamples_(numberOfSamples) {
    setupSurface();
    layoutSubviews();
}

void EAGLView::setupSurface() {
    renderer_ =
        std::make_unique<ES2Renderer>(window_.get(), depthFormat_, pixelFormat_, multiSampling_, requestedSamples_);
    context_ = renderer_->getContext();
    discardFramebufferSupported_ = true;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log("OpenGL error 0x%04X in %s %d", error, "-[EAGLView setupSurfaceWithSharegroup:]", __LINE__);
}

void EAGLView::setIcon(const Image& image) {
    if (image.getRenderFormat() != PixelFormat::RGBA8888)
        return;
    // The surface borrows this memory instead of copying it, so the vector must outlive the
    // surface. SDL keeps a copy of its own for the icon.
    std::vector<std::uint8_t> pixels(image.getData().begin(), image.getData().end());
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.getWidth(), image.getHeight(), 32,
                                                           image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void EAGLView::layoutSubviews() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    windowSize_ = {width, height};
    SDL_GL_GetDrawableSize(window_.get(), &width, &pixelsHigh_);
    const Size pixels(width, pixelsHigh_);
    contentScaleFactor_ = pixels.width / windowSize_.width;

    // Without limits the aspect is the window's own and the picture fills it. With a widest aspect
    // of 0.75, a window of 1000 x 1000 pixels gets a picture of 750 x 1000: the height wanted,
    // 1333, is held to the room there is, and 125 pixels are left at each side.
    const float aspect = std::clamp(pixels.width / pixels.height, options_.narrowestAspect, options_.widestAspect);
    const auto side = [](float wanted, float room) { return std::clamp(std::round(wanted), 1.0f, room); };
    const Size size(side(pixels.height * aspect, pixels.width), side(pixels.width / aspect, pixels.height));
    const Vec2 margin = (pixels - size).center();
    // A whole-pixel origin lets the picture be copied to the window pixel for pixel; an odd
    // remainder leaves the extra pixel at the right or the bottom.
    picture_ = {{std::floor(margin.x), std::floor(margin.y)}, size};
    renderer_->resizeFromLayer(static_cast<int>(size.width), static_cast<int>(size.height));
    size_ = renderer_->backingSize();

    // A window, unlike a phone's screen, changes its size, which the director's view follows before the frame.
    Director* director = Director::findInstance();
    GLView* view = director ? director->getGLView() : nullptr;
    // During construction the director's view cannot hold this object yet, and a GL context is
    // current on one thread at a time, so in such cases no frame is drawn from here.
    if (!view || view->getEAGLView() != this || std::this_thread::get_id() != owner_)
        return;
    view->resizeFrame(size_);
    director->drawScene();
}

void EAGLView::swapBuffers() {
    const bool depth = depthFormat_ != 0;
    if (multiSampling_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer_->getMsaaFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, renderer_->getDefaultFramebuffer());
        const GLint width = static_cast<GLint>(size_.width);
        const GLint height = static_cast<GLint>(size_.height);
        // A multisampled source can only be resolved into a rectangle of the same place and size,
        // so no scaling happens here.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (discardFramebufferSupported_) {
        if (multiSampling_) {
            const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
            // Invalidating makes the contents undefined, so it has to follow the resolve. Without
            // a depth buffer the count of 1 leaves the second attachment out.
            glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, depth ? 2 : 1, attachments);
            glBindRenderbuffer(GL_RENDERBUFFER, renderer_->getColorRenderbuffer());
        } else if (depth) {
            constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
            // Only depth is given up here, as present still has to read the colour.
            glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
        }
    }
    // GL counts rows from the bottom, picture_ from the top. In a window 1001 pixels high, a
    // picture 800 high starts at 100 and ends at 900, so its lower edge is at 1001 - 900 = 101.
    if (offscreen_)
        renderer_->flush();
    else
        renderer_->present({static_cast<int>(picture_.origin.x), pixelsHigh_ - static_cast<int>(picture_.getMaxY()),
                            static_cast<int>(picture_.size.width), static_cast<int>(picture_.size.height)});
    // The renderer's present leaves the single-sampled buffer bound, and the next frame has to be
    // drawn into the multisampled one.
    if (multiSampling_)
        glBindFramebuffer(GL_FRAMEBUFFER, renderer_->getMsaaFramebuffer());
}

bool EAGLView::canBecomeFirstResponder() {
    markedText_.reset();
    return !isUseUITextField_;
}

bool EAGLView::becomeFirstResponder() {
    // Cleared first, since canBecomeFirstResponder answers from this flag, which starts out true
    // and is set again on resigning.
    isUseUITextField_ = false;
    // The exchange turns typing on and tells whether it was on already, so a repeated call does
    // not announce the keyboard twice.
    if (!canBecomeFirstResponder() || std::exchange(typing_, true))
        return true;
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    ime->dispatchKeyboardWillShow({});
    SDL_StartTextInput();
    ime->dispatchKeyboardDidShow({});
    // Set after both announcements, so a listener that asks during them still reads false.
    isKeyboardShown_ = true;
    return true;
}

bool EAGLView::resignFirstResponder() {
    isUseUITextField_ = true;
    if (!std::exchange(typing_, false))
        return true;
    markedText_.reset(); // Stopping SDL's text input ends the input method's composition.
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    ime->dispatchKeyboardWillHide({});
    SDL_StopTextInput();
    ime->dispatchKeyboardDidHide({});
    isKeyboardShown_ = false;
    return true;
}

void EAGLView::dropMarkedText() {
    // The composition that was shown at the caret goes with it.
    if (std::exchange(markedText_, std::nullopt))
        IMEDispatcher::getInstance()->dispatchMarkedText({});
}

void EAGLView::insertText(std::string_view text) {
    // The composition leaves the caret before the typed text arrives, so the two are not shown
    // side by side.
    dropMarkedText();
    IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size());
}

void EAGLView::deleteBackward() {
    dropMarkedText();
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
}

void EAGLView::setMarkedText(std::string_view text) {
    if (text.empty()) {
        dropMarkedText();
        return;
    }
    markedText_ = std::string(text);
    IMEDispatcher::getInstance()->dispatchMarkedText(text);
}

void EAGLView::unmarkText() {
    if (!markedText_)
        return;
    // Taken out before anything is dispatched, so a listener that calls back in finds no marked
    // text and cannot insert it a second time.
    const std::string text = *std::exchange(markedText_, std::nullopt);
    IMEDispatcher::getInstance()->dispatchMarkedText({});
    IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size());
}

} // namespace rill
