/*
 * Draws nodes into a texture and shows that texture through a sprite, or reads it back as an
 * image. Most of the work is deferred: begin and end only queue callbacks around the content, and
 * onBegin, onClear and onEnd run when the renderer reaches them. Each begin needs its end, which
 * pops the two groups and two matrices that beginPass pushed and gives the visiting camera back.
 * State therefore lives twice, once while the scene is visited and once while GL draws, and each
 * side restores its own. The callbacks hold a reference, so the canvas outlives the frame that
 * uses it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Ascii.h"
#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace rill {

namespace {

RefPtr<Texture2D> makeTexture(const Bitmap& blank, PixelFormat format) {
    auto texture = makeRef<Texture2D>();
    if (!texture->initWithData(blank.data, format, blank.width, blank.height))
        return nullptr;
    return texture;
}

// Works on whichever frame buffer is bound, so bind the canvas's own first.
void attachColor(const Texture2D& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getName(), 0);
}

// GL is asked because the screen's frame buffer is not 0 on every platform; on iOS it is an
// ordinary named one.
GLName boundFrameBuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLName>(name);
}

GLuint boundRenderBuffer() {
    GLint name = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return make<RenderTexture>(&RenderTexture::initWithWidthAndHeight, width, height, format, 0);
}

RenderTexture* RenderTexture::create(int width, int height) {
    return create(width, height, PixelFormat::RGBA8888);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // GL never generates the name 0, so it marks a buffer that was not created, as after an init
    // that failed early.
    if (frameBuffer_ != 0)
        glDeleteFramebuffers(1, &frameBuffer_);
    if (depthRenderBuffer_ != 0)
        glDeleteRenderbuffers(1, &depthRenderBuffer_);
    if (stencilRenderBuffer_ != 0)
        glDeleteRenderbuffers(1, &stencilRenderBuffer_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format,
                                           std::uint32_t depthStencilFormat) {
    const Configuration& gl = *Configuration::getInstance();
    const float scale = director_->getContentScaleFactor();
    // The two rects are in points and the viewport is in pixels; onBegin uses their ratio to
    // convert. At a scale of 2, a canvas of 100 by 50 has a viewport of 200 by 100.
    textureRect_ = fullRect_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    const int pixelsWide = saturate<int>(static_cast<float>(width) * scale);
    const int pixelsHigh = saturate<int>(static_cast<float>(height) * scale);
    fullViewport_ = Rect(0, 0, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    oldFrameBuffer_ = boundFrameBuffer();

    // Without support for other sizes, each side of the texture grows to a power of two: 200
    // pixels become 256, while the viewport stays at 200.
    const auto side = [&gl](int pixels) { return gl.supportsNPOT() ? pixels : utils::nextPowerOfTwo(pixels); };
    Bitmap blank;
    if (!blank.allocate(side(pixelsWide), side(pixelsHigh), PixelFormat::RGBA8888))
        return false;
    pixelFormat_ = format;
    texture_ = makeTexture(blank, format);
    if (!texture_)
        return false;
    const GLuint oldRenderBuffer = boundRenderBuffer();
    // The second texture exists only for drivers with this extension, and bindFrameBuffer takes
    // its presence as the switch. Both textures are made before a frame buffer is bound, so the
    // returns up to here have no binding to restore.
    if (gl.checkForGLExtension("GL_QCOM") && !(textureCopy_ = makeTexture(blank, format)))
        return false;

    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    attachColor(*texture_);
    // 0 asks for no depth buffer, which is what the create functions pass.
    if (depthStencilFormat != 0) {
        glGenRenderbuffers(1, &depthRenderBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRenderBuffer_);
        // Takes the size of the texture, rounded sides included, as OpenGL ES 2 calls a frame
        // buffer with attachments of different sizes incomplete.
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, blank.width, blank.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderBuffer_);
        // The packed format holds both kinds of data, so one render buffer serves both attachment
        // points.
        if (depthStencilFormat == kDepth24Stencil8)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRenderBuffer_);
    }
    // One that cannot be drawn into would show nothing and save noise, so creation fails instead.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Only the bindings are put back here; the destructor deletes the buffers by their names.
        glBindRenderbuffer(GL_RENDERBUFFER, oldRenderBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, oldFrameBuffer_);
        return false;
    }

    texture_->setAliasTexParameters();
    setSprite(Sprite::createWithTexture(texture_));
    // GL's rows run upwards, and blending has left the colours premultiplied, so opacity must scale them too (a
    // fading canvas would brighten otherwise).
    sprite_->setFlippedY(true);
    sprite_->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite_->setOpacityModifyRGB(true);

    glBindRenderbuffer(GL_RENDERBUFFER, oldRenderBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, oldFrameBuffer_);
    autoDraw_ = false;
    // The sprite is a child like the others, so draw() has to leave it out by comparison.
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    beginPass(/*clearing=*/false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Depth and stencil are placeholders here: onClear reads only the values whose flag is set.
    beginWithClear(r, g, b, a, 0, 0, GL_COLOR_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    beginWithClear(r, g, b, a, depth, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    beginWithClear(r, g, b, a, depth, stencil, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil, std::uint32_t flags) {
    // The values outlive this pass: with autoDraw_ on, draw() clears with them each time.
    clearColor_ = Color4F(r, g, b, a);
    clearDepth_ = depth;
    clearStencil_ = stencil;
    clearFlags_ = flags;
    beginPass(/*clearing=*/true);
}

void RenderTexture::end() {
    Renderer& renderer = *director_->getRenderer();
    // The first pop closes the content's queue, so onEnd lands behind it in the outer group; the
    // second closes that group. With the callback added before the first pop, it would be sorted
    // among the content.
    renderer.popGroup();
    renderer.addCallback(0, [self = RefPtr(this)] { self->onEnd(); });
    renderer.popGroup();

    Camera::setVisitingCamera(std::exchange(outerCamera_, nullptr));
    director_->popMatrix(MatrixStack::Projection);
    director_->popMatrix(MatrixStack::ModelView);
}

void RenderTexture::clearDepth(float depth) {
    clearDepth_ = depth;
    begin();
    // begin() queues no clear of its own, so this one takes its place as the content of an
    // otherwise empty pass. The depth is copied, as clearDepth_ may change before the callback
    // runs.
    director_->getRenderer()->addCallback(
        0, [self = RefPtr(this), depth] { self->onClear(GL_DEPTH_BUFFER_BIT, {}, depth, 0); });
    end();
}

void RenderTexture::clearStencil(int stencil) {
    onClear(GL_STENCIL_BUFFER_BIT, {}, 0, stencil);
}

bool RenderTexture::saveToFile(std::string_view filename, bool isRGBA, SaveCallback callback) {
    // The name is lowered first, so "Shot.PNG" counts as PNG too. Other names become JPG, which
    // has no alpha, hence the false.
    if (lowerCase(std::string(filename)).find(".png") != std::string::npos)
        return saveToFileWithFormat(filename, Image::Format::PNG, isRGBA, std::move(callback));
    return saveToFileWithFormat(filename, Image::Format::JPG, false, std::move(callback));
}

bool RenderTexture::saveToFileWithFormat(std::string_view filename, Image::Format /*format*/, bool isRGBA,
                                         SaveCallback callback) {
    // Each save keeps its own callback, so that a second save in the same frame does not take the first one's.
    auto save = [self = RefPtr(this), path = FileUtils::getInstance()->getWritablePath().append(filename), isRGBA,
                 callback = std::move(callback)] {
        // The pixels are read when the renderer gets here, not when the save is asked for. The
        // true returned below means only that the save is queued.
        if (const RefPtr<Image> image = self->newImage())
            image->saveToFile(path, !isRGBA);
        if (callback)
            callback(self, path);
    };
    director_->getRenderer()->addCallback(globalZOrder_, std::move(save));
    return true;
}

RefPtr<Image> RenderTexture::newImage(bool flipImage) {
    if (!texture_)
        return nullptr;
    const Size size = texture_->getContentSizeInPixels();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    auto image = makeRef<Image>();
    // Where the pixels cannot be held the image stays empty, and saving it writes no file.
    Bitmap upright;
    Bitmap read;
    if (!upright.allocate(width, height, PixelFormat::RGBA8888) || !read.allocate(width, height, PixelFormat::RGBA8888))
        return image;

    oldFrameBuffer_ = boundFrameBuffer();
    bindFrameBuffer();
    // GL then pads no row, whatever alignment was set before. At 8, a row of 3 pixels would take
    // 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.data.data());
    glBindFramebuffer(GL_FRAMEBUFFER, oldFrameBuffer_);

    if (!flipImage) {
        image->initWithRawData(read.data, width, height);
        return image;
    }
    const std::size_t rowBytes = read.rowBytes();
    // GL delivers the bottom row first. With a height of 3, row 0 of the result comes from row 2
    // of what was read, row 1 from 1 and row 2 from 0.
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
        std::copy_n(read.data.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes), rowBytes,
                    upright.data.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    image->initWithRawData(upright.data, width, height);
    return image;
}

void RenderTexture::setSprite(Sprite* sprite) {
    sprite_ = sprite;
}

void RenderTexture::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    if (!autoDraw_)
        return;
    beginPass(/*clearing=*/true);
    sortAllChildren();
    // Drawing the sprite here would sample the texture while it is being drawn into, which GL
    // leaves undefined.
    children_.forEach([&](Node* child) {
        if (child != sprite_)
            child->visit(renderer, transform, flags);
    });
    end();
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    if (!visible_)
        return;
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    const ModelViewScope scope(*this);
    // The other children are not visited here. They reach the renderer through draw(), and so land
    // in the texture instead of on the screen.
    if (sprite_)
        sprite_->visit(renderer, modelViewTransform_, flags);
    drawIfSeen(renderer, flags);
}

// A clear is the begin step's own, ahead of the queue of the content: content of a global z order below 0, which that
// queue draws first, would otherwise be wiped by it.
void RenderTexture::beginPass(bool clearing) {
    director_->pushMatrix(MatrixStack::Projection);
    // Both matrices are copied before fitProjection changes the stack, because onBegin loads them
    // at drawing time and does the fitting again itself.
    const Mat4 projection = director_->getMatrix(MatrixStack::Projection);
    director_->pushMatrix(MatrixStack::ModelView);
    const Mat4 modelView = director_->getMatrix(MatrixStack::ModelView);
    if (!keepMatrix_)
        fitProjection();
    // The canvas is not the screen, so no camera may cull what is drawn into it.
    outerCamera_ = Camera::getVisitingCamera();
    Camera::setVisitingCamera(nullptr);

    Renderer& renderer = *director_->getRenderer();
    // This outer group gives the pass its place in the scene by the canvas's global z order. It
    // holds the begin step, the content's queue and the end step, in that order.
    renderer.pushNewGroup(globalZOrder_);
    // The clear values are captured by copy, so a second pass queued in the same frame can have
    // others. Flags of 0 mean no clear.
    renderer.addCallback(0, [self = RefPtr(this), projection, modelView, flags = clearing ? clearFlags_ : 0,
                             color = clearColor_, depth = clearDepth_, stencil = clearStencil_] {
        self->onBegin(projection, modelView);
        if (flags != 0)
            self->onClear(flags, color, depth, stencil);
    });
    // A queue of its own keeps the content between the two steps, whatever its global z orders.
    renderer.pushNewGroup(0);
}

// The director's projection fits the window into the viewport, so the content is stretched by as much as the texture is
// smaller than the window.
void RenderTexture::fitProjection() {
    director_->setProjection(director_->getProjection());
    const Size window = director_->getWinSizeInPixels();
    // A texture 256 pixels wide in a window of 1024 gives 0.25: the range from -0.25 to 0.25 then
    // fills the whole width, a stretch of 4.
    const float halfWidth = static_cast<float>(texture_->getPixelsWide()) / window.width;
    const float halfHeight = static_cast<float>(texture_->getPixelsHigh()) / window.height;
    Mat4 stretch;
    Mat4::createOrthographicOffCenter(-halfWidth, halfWidth, -halfHeight, halfHeight, -1, 1, &stretch);
    director_->multiplyMatrix(MatrixStack::Projection, stretch);
}

void RenderTexture::bindFrameBuffer() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    // These tiling drivers keep a texture's pixels only if another is cleared in its place first.
    if (textureCopy_) {
        attachColor(*textureCopy_);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        attachColor(*texture_);
    }
}

void RenderTexture::onBegin(const Mat4& projection, const Mat4& modelView) {
    // What is noted here is the state at drawing time, which a surrounding canvas may have set;
    // onEnd puts it back.
    outer_.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_VIEWPORT, outer_.viewport.data());
    oldProjectionMatrix_ = director_->getMatrix(MatrixStack::Projection);
    director_->loadMatrix(MatrixStack::Projection, projection);
    oldTransformMatrix_ = director_->getMatrix(MatrixStack::ModelView);
    director_->loadMatrix(MatrixStack::ModelView, modelView);
    if (!keepMatrix_)
        fitProjection();

    // The scissor box was set for the outer target and would cut off the content of this one.
    glDisable(GL_SCISSOR_TEST);
    // Shifts the viewport when textureRect_ covers a later part of fullRect_. With 200 pixels for
    // 100 points, an origin of 10 gives (0 - 10) * 200 / 100 = -20. After init both origins are 0,
    // and so is the shift.
    const float x = (fullRect_.origin.x - textureRect_.origin.x) * fullViewport_.size.width / fullRect_.size.width;
    const float y = (fullRect_.origin.y - textureRect_.origin.y) * fullViewport_.size.height / fullRect_.size.height;
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(fullViewport_.size.width),
               static_cast<GLsizei>(fullViewport_.size.height));
    // Must be read before the canvas is bound, or onEnd would bind the canvas again.
    oldFrameBuffer_ = boundFrameBuffer();
    bindFrameBuffer();
}

// Leaves GL's clear values as it found them.
void RenderTexture::onClear(std::uint32_t flags, Color4F color, float depth, int stencil) const {
    std::array<GLfloat, 4> outerColor{};
    GLfloat outerDepth = 1;
    GLint outerStencil = 0;
    if (flags & GL_COLOR_BUFFER_BIT) {
        glGetFloatv(GL_COLOR_CLEAR_VALUE, outerColor.data());
        glClearColor(color.r, color.g, color.b, color.a);
    }
    if (flags & GL_DEPTH_BUFFER_BIT) {
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &outerDepth);
        glClearDepthf(depth);
    }
    if (flags & GL_STENCIL_BUFFER_BIT) {
        glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &outerStencil);
        glClearStencil(stencil);
    }
    // GL leaves the depth buffer as it is while depth writes are off.
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    glDepthMask(GL_TRUE);
    // glClear ignores the viewport but obeys the scissor test, which onBegin switches off ahead of
    // the clear it is queued with.
    glClear(flags);
    glDepthMask(depthWrite);
    if (flags & GL_DEPTH_BUFFER_BIT)
        GL::noteDepthWritable();
    if (flags & GL_COLOR_BUFFER_BIT)
        glClearColor(outerColor[0], outerColor[1], outerColor[2], outerColor[3]);
    if (flags & GL_DEPTH_BUFFER_BIT)
        glClearDepthf(outerDepth);
    if (flags & GL_STENCIL_BUFFER_BIT)
        glClearStencil(outerStencil);
}

// Back to the target it replaced, viewport included: one canvas drawn inside another goes on with the outer one's.
void RenderTexture::onEnd() {
    glBindFramebuffer(GL_FRAMEBUFFER, oldFrameBuffer_);
    const auto [x, y, width, height] = outer_.viewport;
    glViewport(x, y, width, height);
    // onBegin left the test off, so only the case where it was on needs a call.
    if (outer_.scissorTest)
        glEnable(GL_SCISSOR_TEST);
    director_->loadMatrix(MatrixStack::Projection, oldProjectionMatrix_);
    director_->loadMatrix(MatrixStack::ModelView, oldTransformMatrix_);
}

} // namespace rill
