#pragma once

#include "engine/renderer/GLTypes.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PixelFormat.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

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

    /// The buffers that a clear touches: those that have a value.
    struct ClearValues {
        std::optional<Color4F> color;
        std::optional<float> depth;
        std::optional<int> stencil;
    };

    /// GL's format for a depth buffer with a stencil, which clipping inside the canvas needs.
    static constexpr std::uint32_t kDepth24Stencil8 = 0x88F0;

    /// The size is in points. `depthStencilFormat` is a GL render-buffer format, or 0 for none. Null where GL cannot
    /// draw into such a texture.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 std::uint32_t depthStencilFormat = 0);

    RenderTexture();
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, std::uint32_t depthStencilFormat);

    /// Whatever is visited between `begin` or `beginWithClear` and `end` draws into the canvas.
    void begin() { beginPass({}); }
    void beginWithClear(float r, float g, float b, float a, std::optional<float> depth = {},
                        std::optional<int> stencil = {});
    /// Clears only the buffers whose bits are in `buffers`.
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil, std::uint32_t buffers);
    void end();

    void clearDepth(float depth);
    /// Unlike all else here, acts at once, and on whichever frame buffer is bound.
    void clearStencil(int value);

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
    void setClearValues(const ClearValues& values) { clearValues_ = values; }

    using Node::draw;
    using Node::visit;
    void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) override;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

private:
    /// What a pass replaces while it is rendered.
    struct OuterTarget {
        GLName frameBuffer = 0;
        std::array<int, 4> viewport{};
        bool scissorTest = false;
    };

    bool createFrameBuffer(std::uint32_t depthStencilFormat);
    void beginPass(const ClearValues& clearValues);
    void fitProjection();
    void bindFrameBuffer() const;
    void onBegin(const Mat4& projection, const Mat4& modelView);
    void onEnd();

    GLName frameBuffer_ = 0;
    GLName depthRenderBuffer_ = 0;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    RefPtr<Texture2D> texture_;
    RefPtr<Texture2D> textureCopy_;
    RefPtr<Sprite> sprite_;
    ClearValues clearValues_;
    bool keepMatrix_ = false;
    bool autoDraw_ = false;
    Camera* outerCamera_ = nullptr;
    OuterTarget outer_;
};

} // namespace rill
