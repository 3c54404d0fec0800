#include "engine/renderer/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Configuration.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/Device.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

namespace rill {

namespace {

PixelFormat defaultAlphaPixelFormat = PixelFormat::AUTO;
bool alwaysAntialias = false;

bool viewShrinksThePicture() {
    const Director* director = Director::findInstance();
    const GLView* view = director ? director->getGLView() : nullptr;
    return view && (view->getScaleX() < 1 || view->getScaleY() < 1);
}

bool supportsCompression() {
    const Configuration& gl = *Configuration::getInstance();
    return gl.supportsPVRTC() || gl.supportsETC() || gl.supportsS3TC() || gl.supportsATITC();
}

bool holdsPixels(std::span<const std::uint8_t> bytes, const PixelFormatInfo& info, int width, int height) {
    return static_cast<std::int64_t>(bytes.size()) >= std::int64_t{width} * height * info.bpp / 8;
}

/// Sets the filters of the bound texture.
void applyFilters(bool linear, bool mipmapped) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// The largest alignment that a single level's tightly packed rows keep; 1 for a chain of levels, whose rows shrink.
GLint unpackAlignment(std::size_t levels, const PixelFormatInfo& info, int width) {
    if (levels != 1 || info.compressed)
        return 1;
    const int rowBytes = width * info.bpp / 8;
    for (const int alignment : {8, 4, 2})
        if (rowBytes % alignment == 0)
            return alignment;
    return 1;
}

/// Fills the bound texture.
bool uploadLevels(std::span<const MipmapInfo> levels, const PixelFormatInfo& info, int width, int height) {
    // An error left by the set-up, or by other code, must not be taken for this upload's.
    constexpr int kSetUpLine = 661;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log("OpenGL error 0x%04X in %s %s %d\n", error, "engine/renderer/Texture2D", "initWithMipmaps", kSetUpLine);

    for (GLint level = 0; const MipmapInfo bytes : levels) {
        // GL would read past the end of a level that is too short.
        if (!bytes.address || bytes.len < 0 ||
            !holdsPixels({bytes.address, static_cast<std::size_t>(bytes.len)}, info, width, height))
            return false;
        if (info.compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, level, info.internalFormat, width, height, 0, bytes.len,
                                   bytes.address);
        else
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(info.internalFormat), width, height, 0, info.format,
                         info.type, bytes.address);
        if (glGetError() != GL_NO_ERROR)
            return false;
        ++level;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return true;
}

/// The definition as the text renderer takes it: in pixels, without a shadow, and with any horizontal alignment that is
/// neither left nor centre taken as right.
FontDefinition inPixels(FontDefinition definition) {
    if (definition.alignment != TextHAlignment::LEFT && definition.alignment != TextHAlignment::CENTER)
        definition.alignment = TextHAlignment::RIGHT;
    const float scale = Director::getInstance()->getContentScaleFactor();
    definition.fontSize = saturate<int>(static_cast<float>(definition.fontSize) * scale);
    definition.dimensions = definition.dimensions * scale;
    definition.stroke.size *= scale;
    definition.shadow.enabled = false;
    return definition;
}

} // namespace

struct Texture2D::NinePatchInfo {
    Rect capInsetSize;
    std::unordered_map<const SpriteFrame*, Rect> capInsetMap;
};

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
    defaultAlphaPixelFormat = format;
}

PixelFormat Texture2D::getDefaultAlphaPixelFormat() {
    return defaultAlphaPixelFormat;
}

void Texture2D::setAlwaysAntialias(bool always) {
    alwaysAntialias = always;
}

Texture2D::Texture2D() : antialiasEnabled_(alwaysAntialias || viewShrinksThePicture()) {}

Texture2D::~Texture2D() {
    if (name_ != 0)
        GL::deleteTexture(name_);
}

bool Texture2D::initWithImage(const Image* image) {
    return initWithImage(image, defaultAlphaPixelFormat);
}

bool Texture2D::initWithImage(const Image* image, PixelFormat format) {
    if (!image)
        return false;
    filePath_ = image->getFilePath();
    const PixelFormat source = image->getRenderFormat();
    const bool uploaded =
        image->getNumberOfMipmaps() > 1
            ? initWithMipmaps({image->getMipmaps(), static_cast<std::size_t>(image->getNumberOfMipmaps())}, source,
                              image->getWidth(), image->getHeight())
            : initWithConverted(image->getData(), source, format, image->getWidth(), image->getHeight());
    // A failed upload is reported, rather than leaving a texture that seems made and draws nothing.
    if (!uploaded)
        return false;
    hasPremultipliedAlpha_ = image->hasPremultipliedAlpha();
    return true;
}

bool Texture2D::initWithData(std::span<const std::uint8_t> data, PixelFormat format, int pixelsWide, int pixelsHigh) {
    // GL only reads the level, so the address may drop its const.
    const MipmapInfo level{const_cast<unsigned char*>(data.data()),
                           static_cast<int>(std::min<std::size_t>(data.size(), std::numeric_limits<int>::max()))};
    return initWithMipmaps({&level, 1}, format, pixelsWide, pixelsHigh);
}

bool Texture2D::initWithMipmaps(std::span<const MipmapInfo> mipmaps, PixelFormat format, int pixelsWide,
                                int pixelsHigh) {
    const PixelFormatInfo* info = findPixelFormatInfo(format);
    if (mipmaps.empty() || !info || (info->compressed && !supportsCompression()))
        return false;
    // A size that GL cannot take is refused for every way of making a texture, not only from an image: the texture
    // would otherwise stay without pixels while it reports that size.
    const int maxSize = Configuration::getInstance()->getMaxTextureSize();
    if (std::min(pixelsWide, pixelsHigh) < 1 || std::max(pixelsWide, pixelsHigh) > maxSize)
        return false;

    // GL ES 2 draws black from a chain of levels that stops short of one pixel.
    if (mipmaps.size() < std::bit_width(static_cast<unsigned>(std::max(pixelsWide, pixelsHigh))))
        mipmaps = mipmaps.first(1);

    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment(mipmaps.size(), *info, pixelsWide));
    GLName name = 0;
    glGenTextures(1, &name);
    GL::bindTexture2D(name);
    applyFilters(antialiasEnabled_, mipmaps.size() > 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The pixels go to a new name, so that a failed upload leaves the texture whole as it was, name and all, rather
    // than with a name that holds nothing and the old size.
    if (!uploadLevels(mipmaps, *info, pixelsWide, pixelsHigh)) {
        GL::deleteTexture(name);
        return false;
    }

    if (name_ != 0)
        GL::deleteTexture(name_);
    name_ = name;
    pixelFormat_ = format;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    maxS_ = maxT_ = 1;
    hasPremultipliedAlpha_ = false;
    hasMipmaps_ = mipmaps.size() > 1;
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(shader::kPositionTexture));
    return true;
}

bool Texture2D::initWithString(std::string_view text, const FontDefinition& definition) {
    const TextVAlignment vertical = definition.vertAlignment;
    if (text.empty() ||
        (vertical != TextVAlignment::TOP && vertical != TextVAlignment::CENTER && vertical != TextVAlignment::BOTTOM))
        return false;
    // High nibble: top 1, bottom 2, centre 3; low nibble: left 1, right 2, centre 3.
    const int horizontalCode = definition.alignment == TextHAlignment::LEFT     ? 1
                               : definition.alignment == TextHAlignment::CENTER ? 3
                                                                                : 2;
    const int verticalCode = vertical == TextVAlignment::TOP ? 1 : vertical == TextVAlignment::CENTER ? 3 : 2;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    const Data pixels = Device::getTextureDataForText(std::string(text).c_str(), inPixels(definition),
                                                      verticalCode << 4 | horizontalCode, width, height, premultiplied);
    if (!initWithConverted(pixels, PixelFormat::RGBA8888, defaultAlphaPixelFormat, width, height))
        return false;
    hasPremultipliedAlpha_ = premultiplied;
    return true;
}

bool Texture2D::updateWithData(std::span<const std::uint8_t> data, int offsetX, int offsetY, int width, int height) {
    if (name_ == 0 || std::min({offsetX, offsetY, width, height}) < 0 || width > pixelsWide_ - offsetX ||
        height > pixelsHigh_ - offsetY)
        return false;
    const PixelFormatInfo& info = *findPixelFormatInfo(pixelFormat_);
    if (info.compressed || !holdsPixels(data, info, width, height))
        return false;
    GL::bindTexture2D(name_);
    // The rows are tightly packed, whatever alignment the last upload left.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, offsetX, offsetY, width, height, info.format, info.type, data.data());
    return true;
}

int Texture2D::getBitsPerPixelForFormat() const {
    const PixelFormatInfo* info = findPixelFormatInfo(pixelFormat_);
    return info ? info->bpp : 0;
}

const std::map<PixelFormat, PixelFormatInfo>& Texture2D::getPixelFormatInfoMap() {
    static const std::map<PixelFormat, PixelFormatInfo> table = [] {
        std::map<PixelFormat, PixelFormatInfo> rows;
        for (int format = static_cast<int>(PixelFormat::AUTO);
             format <= static_cast<int>(PixelFormat::ATC_INTERPOLATED_ALPHA); ++format)
            if (const PixelFormatInfo* info = findPixelFormatInfo(static_cast<PixelFormat>(format)))
                rows.emplace(static_cast<PixelFormat>(format), *info);
        return rows;
    }();
    return table;
}

Size Texture2D::getContentSize() const {
    return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

std::string Texture2D::getDescription() const {
    return StringUtils::format("<Texture2D | Name = %u | Dimensions = %d x %d | Coordinates = (%.2f, %.2f)>", name_,
                               pixelsWide_, pixelsHigh_, static_cast<double>(maxS_), static_cast<double>(maxT_));
}

void Texture2D::setGLProgram(GLProgram* program) {
    shaderProgram_ = program;
}

void Texture2D::addSpriteFrameCapInset(const SpriteFrame* frame, const Rect& capInsets) {
    if (!ninePatchInfo_)
        ninePatchInfo_ = std::make_unique<NinePatchInfo>();
    (frame ? ninePatchInfo_->capInsetMap[frame] : ninePatchInfo_->capInsetSize) = capInsets;
}

Rect Texture2D::getSpriteFrameCapInset(const SpriteFrame* frame) const {
    if (!ninePatchInfo_)
        return {};
    const auto found = ninePatchInfo_->capInsetMap.find(frame);
    return found == ninePatchInfo_->capInsetMap.end() ? ninePatchInfo_->capInsetSize : found->second;
}

bool Texture2D::initWithConverted(std::span<const std::uint8_t> data, PixelFormat source, PixelFormat wanted,
                                  int pixelsWide, int pixelsHigh) {
    if (const auto converted = convertDataToFormat(data, source, wanted))
        return initWithData(*converted, wanted, pixelsWide, pixelsHigh);
    return initWithData(data, source, pixelsWide, pixelsHigh);
}

void Texture2D::setFiltering(bool linear) {
    antialiasEnabled_ = linear;
    if (name_ == 0)
        return;
    GL::bindTexture2D(name_);
    applyFilters(linear, hasMipmaps_);
}

} // namespace rill
