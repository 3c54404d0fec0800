#pragma once

#include "engine/math/Rect.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PixelFormat.h"
#include "engine/scene/Node.h"

#include <array>

namespace rill {

class Sprite;
class Texture2D;

/// An off-screen canvas, transparent at first, shown by a sprite centred on the node.
///
///     canvas->begin();
///     picture->visit();   // the point (0, 0) is the canvas's bottom left corner
///     canvas->end();
///     canvas->saveToFile("picture.png");
///
/// These calls only queue commands, which the renderer's next pass carries out in order. The canvas keeps itself alive
/// until then; the visited nodes must live as long, and not be visited again before.
class RenderTexture : public Node {
public:
    /// Receives the canvas and the file's full path, whether or not the file could be written.
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    /// GL's format for a depth buffer with a stencil, which clipping inside the canvas needs.
    static constexpr std::uint32_t kDepth24Stencil8 = 0x88F0;

    /// The size is in points; the canvas has no depth buffer. Null where GL cannot draw into such a texture.
    static RenderTexture* create(int width, int height, PixelFormat format);
    static RenderTexture* create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;
    /// `depthStencilFormat` is a GL render-buffer format, or 0 for none.
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, std::uint32_t depthStencilFormat);

    using Node::draw;
    using Node::visit;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

    /// Whatever is visited between `begin` or `beginWithClear` and `end` draws into the canvas.
    virtual void begin();
    /// Clears the colour, then the colour and depth, then all three buffers, and begins.
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void beginWithClear(float r, float g, float b, float a, float depth);
    virtual void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    virtual void end();
    virtual void clearDepth(float depth);
    /// Unlike all else here, acts at once, and on whichever frame buffer is bound.
    virtual void clearStencil(int stencil);
    /// Keeps the clear values and the buffers, GL bits, that the clears touch, and begins with a clear of them.
    virtual void beginWithClear(float r, float g, float b, float a, float depth, int stencil, std::uint32_t flags);

    /// Queues the writing of a file under the writable folder: a PNG where the name contains ".png" in any case, with
    /// alpha if `isRGBA`, and otherwise a JPEG.
    bool saveToFile(std::string_view filename, bool isRGBA = true, SaveCallback callback = {});
    /// The writer picks the format from the name, whatever `format` says.
    bool saveToFileWithFormat(std::string_view filename, Image::Format format, bool isRGBA = true,
                              SaveCallback callback = {});

    /// Reads back what has been rendered so far, upright unless `flipImage` is off. Null without a texture; an empty
    /// image where there is no room for the pixels.
    RefPtr<Image> newImage(bool flipImage = true);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    /// Draws with the director's matrices as they are at `begin`, rather than with one pixel for each pixel.
    void setKeepMatrix(bool keep) { keepMatrix_ = keep; }

    /// Has every frame clear the canvas as it was last cleared, and draw the children into it. They are not drawn
    /// otherwise.
    void setAutoDraw(bool autoDraw) { autoDraw_ = autoDraw; }

private:
    /// What a pass replaces while it is rendered, beside the frame buffer and the matrices.
    struct OuterTarget {
        std::array<int, 4> viewport{};
        bool scissorTest = false;
    };

    void beginPass(bool clearing);
    void fitProjection();
    void bindFrameBuffer() const;
    void onBegin(const Mat4& projection, const Mat4& modelView);
    void onClear(std::uint32_t flags, Color4F color, float depth, int stencil) const;
    void onEnd();

    bool keepMatrix_ = false;
    /// In points, and the viewport in pixels.
    Rect textureRect_;
    Rect fullRect_;
    Rect fullViewport_;
    GLName frameBuffer_ = 0;
    GLName depthRenderBuffer_ = 0;
    GLName stencilRenderBuffer_ = 0;
    GLName oldFrameBuffer_ = 0;
    /// Held as well as shown: a sprite set in place of the first would otherwise leave the texture to the life of a
    /// child that may be removed, and a read back to freed memory.
    RefPtr<Texture2D> texture_;
    RefPtr<Texture2D> textureCopy_;
    /// A picture that goes with the canvas; nothing here sets it.
    RefPtr<Image> uiTextureImage_;
    PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
    std::uint32_t clearFlags_ = 0;
    Color4F clearColor_{0, 0, 0, 0};
    float clearDepth_ = 0;
    int clearStencil_ = 0;
    bool autoDraw_ = false;
    RefPtr<Sprite> sprite_;
    /// Each pass carries the matrices that its begin captured, and its clear, to its render-time steps, so that two
    /// passes of one frame keep theirs; these are what the pass being rendered replaced.
    Mat4 oldTransformMatrix_;
    Mat4 oldProjectionMatrix_;
    Camera* outerCamera_ = nullptr;
    OuterTarget outer_;
};

} // namespace rill
