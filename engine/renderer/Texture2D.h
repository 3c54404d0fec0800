#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/PixelFormat.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rill {

class GLProgram;
class Image;
class SpriteFrame;
struct FontDefinition;

/// A GL texture, made from an image, from raw pixels or from text. An initialiser may be called again to replace the
/// pixels; one that fails leaves the texture as it was. Main thread only.
class Texture2D : public Ref {
public:
    using PixelFormat = rill::PixelFormat;

    /// The format into which images and text are converted unless another is named.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    /// New textures are filtered only where the view shrinks the picture, unless this asks for it at any scale, as a
    /// window that can be resized needs.
    static void setAlwaysAntialias(bool always);

    /// The texture starts with linear filtering when the view shrinks the picture, and otherwise with nearest.
    Texture2D();
    ~Texture2D() override;

    bool initWithImage(const Image* image);
    bool initWithImage(const Image* image, PixelFormat format);

    /// Uploads tightly packed rows, top row first; fails when there are too few bytes.
    bool initWithData(std::span<const std::uint8_t> data, PixelFormat format, int pixelsWide, int pixelsHigh);
    bool initWithMipmaps(std::span<const MipmapInfo> mipmaps, PixelFormat format, int pixelsWide, int pixelsHigh);

    /// Renders text with a system font.
    bool initWithString(std::string_view text, const FontDefinition& definition);

    /// Replaces a rectangle with tightly packed rows in the texture's own format; fails when it does not fit.
    bool updateWithData(std::span<const std::uint8_t> data, int offsetX, int offsetY, int width, int height);

    /// Switch to linear and to nearest filtering.
    void setAntiAliasTexParameters() {
        if (!antialiasEnabled_) {
            setFiltering(true);
        }
    }
    void setAliasTexParameters() {
        if (antialiasEnabled_) {
            setFiltering(false);
        }
    }
    bool isAntialiasEnabled() const { return antialiasEnabled_; }

    GLName getName() const { return name_; }
    PixelFormat getPixelFormat() const { return pixelFormat_; }
    int getBitsPerPixelForFormat() const;
    /// The formats that can be uploaded here, with what GL must be told of each.
    static const std::map<PixelFormat, PixelFormatInfo>& getPixelFormatInfoMap();
    /// The largest texture coordinates: 1 once pixels are uploaded, 0 before.
    float getMaxS() const { return maxS_; }
    float getMaxT() const { return maxT_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const { return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)}; }
    /// The size in points.
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
    bool hasMipmaps() const { return hasMipmaps_; }
    /// The full path of the file that the pixels came from, if any.
    const std::string& getPath() const { return filePath_; }
    std::string getDescription() const;

    GLProgram* getGLProgram() const { return shaderProgram_.get(); }
    void setGLProgram(GLProgram* program);

    /// Records the stretchable centre of a nine-patch frame, or of the whole texture when `frame` is null.
    void addSpriteFrameCapInset(const SpriteFrame* frame, const Rect& capInsets);
    bool isContain9PatchInfo() const { return ninePatchInfo_ != nullptr; }
    /// The frame's own insets, else the texture's, else an empty rectangle.
    Rect getSpriteFrameCapInset(const SpriteFrame* frame) const;

private:
    struct NinePatchInfo;

    bool initWithConverted(std::span<const std::uint8_t> data, PixelFormat source, PixelFormat wanted, int pixelsWide,
                           int pixelsHigh);
    void setFiltering(bool linear);

    GLName name_ = 0;
    bool antialiasEnabled_ = false;
    bool hasPremultipliedAlpha_ = false;
    bool hasMipmaps_ = false;
    PixelFormat pixelFormat_ = PixelFormat::AUTO;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    float maxS_ = 0;
    float maxT_ = 0;
    RefPtr<GLProgram> shaderProgram_;
    std::unique_ptr<NinePatchInfo> ninePatchInfo_;
    std::string filePath_;
};

} // namespace rill
