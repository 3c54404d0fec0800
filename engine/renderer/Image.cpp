#include "engine/renderer/Image.h"

#include "engine/core/Ascii.h"
#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"
#include "engine/renderer/ImageCodecs.h"
#include "engine/renderer/ImageScramble.h"
#include "engine/renderer/formats/BlockDecoders.h"
#include "engine/renderer/formats/Tga.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <new>

namespace rill {

namespace {

using namespace std::string_view_literals;
using Format = Image::Format;

constexpr std::size_t kRgbaBytes = 4;

std::atomic<bool> pvrImagesPremultiplied = false;

bool hasAt(ByteSpan bytes, std::size_t offset, std::string_view signature) {
    return bytes.size() >= offset && asText(bytes.subspan(offset)).starts_with(signature);
}

/// One kind of file. The first whose signature matches decodes the bytes.
struct FileKind {
    Format format;
    std::size_t minLength;
    bool (*matches)(ByteSpan);
    bool (Image::*decode)(ByteSpan);
};

constexpr FileKind kFileKinds[] = {
    {Format::PNG, 9, [](ByteSpan b) { return hasAt(b, 0, "\x89PNG\r\n\x1A\n"); }, &Image::initWithPngData},
    {Format::JPG, 5, [](ByteSpan b) { return hasAt(b, 0, "\xFF\xD8"); }, &Image::initWithJpgData},
    {Format::TIFF, 5, [](ByteSpan b) { return hasAt(b, 0, "II*\0"sv) || hasAt(b, 0, "MM\0*"sv); },
     &Image::initWithTiffData},
    {Format::WEBP, 13, [](ByteSpan b) { return hasAt(b, 0, "RIFF") && hasAt(b, 8, "WEBP"); }, &Image::initWithWebpData},
    {Format::PVR, 52, [](ByteSpan b) { return hasAt(b, 44, "PVR!") || hasAt(b, 0, "PVR\3"); }, &Image::initWithPVRData},
    {Format::ETC, 16, etc1IsValidPkm, &Image::initWithETCData},
    {Format::S3TC, 3, [](ByteSpan b) { return hasAt(b, 0, "DDS"); }, &Image::initWithS3TCData},
    {Format::ATITC, 4, [](ByteSpan b) { return hasAt(b, 1, "KTX"); }, &Image::initWithATITCData},
};

const FileKind* kindOf(ByteSpan bytes) {
    for (const FileKind& kind : kFileKinds) {
        if (bytes.size() >= kind.minLength && kind.matches(bytes))
            return &kind;
    }
    return nullptr;
}

/// Nothing for bytes that are not wrapped.
std::optional<Data> unwrap(ByteSpan bytes) {
    if (ZipUtils::isRLZBuffer(bytes))
        return ZipUtils::inflateRLZBuffer(bytes);
    if (ZipUtils::isGZipBuffer(bytes))
        return ZipUtils::inflateMemory(bytes);
    return std::nullopt;
}

bool namesPng(std::string path) {
    return lowerCase(std::move(path)).find(".png") != std::string::npos;
}

void divideByAlpha(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += kRgbaBytes) {
        const int alpha = rgba[i + 3];
        if (alpha == 0 || alpha == 255)
            continue;
        for (std::uint8_t& channel : rgba.subspan(i, 3))
            channel = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
    }
}

/// The top level in RGB888 or RGBA8888, as an encoder takes it.
std::optional<Bitmap> forEncoding(const Bitmap& source, PixelFormat format) {
    Bitmap bitmap{.width = source.width, .height = source.height, .format = format};
    if (source.format == format)
        bitmap.data = source.data;
    else if (auto converted = convertDataToFormat(source.data, source.format, format))
        bitmap.data = std::move(*converted);
    else
        return std::nullopt;
    if (source.format == PixelFormat::RGBA8888 && format == PixelFormat::RGBA8888)
        divideByAlpha(bitmap.data);
    return bitmap;
}

/// Decodes a whole file that was read, after taking off its scramble in place.
bool initWithFileBytes(Image& image, Data file) {
    if (file.isNull())
        return false;
    std::span<std::uint8_t> bytes = file;
    if (scramble::hasSignature(bytes)) {
        bytes = bytes.subspan(scramble::kSignature.size());
        scramble::applyKey(bytes);
    }
    return image.initWithImageData(bytes);
}

} // namespace

bool Bitmap::isValidSize(std::uint64_t pixelsWide, std::uint64_t pixelsHigh) {
    return pixelsWide > 0 && pixelsHigh > 0 && std::max(pixelsWide, pixelsHigh) <= kMaxSide &&
           pixelsWide * pixelsHigh <= kMaxPixels;
}

bool Bitmap::allocate(std::uint64_t pixelsWide, std::uint64_t pixelsHigh, PixelFormat pixelFormat) {
    if (!isValidSize(pixelsWide, pixelsHigh))
        return false;
    width = static_cast<int>(pixelsWide);
    height = static_cast<int>(pixelsHigh);
    format = pixelFormat;
    data.resize(rowBytes() * pixelsHigh);
    return true;
}

std::size_t Bitmap::rowBytes() const {
    const PixelFormatInfo* info = findPixelFormatInfo(format);
    return info ? static_cast<std::size_t>(width * info->bpp / 8) : 0;
}

Image::~Image() {
    freeData();
}

void Image::freeData() {
    if (unpack_) {
        for (int level = 0; level < numberOfMipmaps_; ++level)
            std::free(mipmaps_[level].address);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    dataLen_ = 0;
    unpack_ = false;
    std::fill(std::begin(mipmaps_), std::end(mipmaps_), MipmapInfo{});
    numberOfMipmaps_ = 0;
}

unsigned char* Image::allocateData(std::size_t length) {
    // An image that is filled again gives up what it held, rather than losing it.
    freeData();
    if (length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    data_ = static_cast<unsigned char*>(std::malloc(length));
    dataLen_ = data_ ? static_cast<int>(length) : 0;
    return data_;
}

Image::Format Image::detectFormat(ByteSpan bytes) {
    const FileKind* kind = kindOf(bytes);
    return kind ? kind->format : Format::UNKNOWN;
}

void Image::setPVRImagesHavePremultipliedAlpha(bool premultiplied) {
    pvrImagesPremultiplied = premultiplied;
}

bool Image::havePVRImagesPremultipliedAlpha() {
    return pvrImagesPremultiplied;
}

bool Image::initWithImageFile(std::string_view path) {
    filePath_ = FileUtils::getInstance()->fullPathForFilename(path, 1); // With the asset-name mapping.
    return initWithFileBytes(*this, FileUtils::getInstance()->getDataFromFile(filePath_));
}

bool Image::initWithImageFileThreadSafe(std::string_view fullPath) {
    filePath_ = fullPath;
    // Read as the path stands: the file service would map a path that is not absolute once more, and keeps its cache
    // of found paths for the main thread alone.
    return initWithFileBytes(*this, readWholeFile(filePath_));
}

bool Image::initWithImageData(ByteSpan bytes) {
    if (bytes.empty())
        return false;
    // Pictures are decoded on the loader thread too, where a shortage that escaped would end the game.
    try {
        const std::optional<Data> unwrapped = unwrap(bytes);
        if (unwrapped) {
            if (unwrapped->isNull())
                return false;
            bytes = *unwrapped;
        }
        const FileKind* kind = kindOf(bytes);
        fileType_ = kind ? kind->format : Format::UNKNOWN;
        if (kind)
            return (this->*kind->decode)(bytes);
        ImageTGA* record = loadTgaFromBuffer(bytes.data(), static_cast<long>(bytes.size()));
        const bool adopted = record && record->status == ImageTGA::Status::Loaded && initWithTGAData(record);
        if (record)
            std::free(record->imageData); // Null once the image has taken the pixels over.
        std::free(record);
        return adopted;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool Image::initWithRawData(ByteSpan pixels, int width, int height, int /*bitsPerComponent*/, bool preMultiplied) {
    if (width == 0 || height == 0)
        return false;
    width_ = width;
    height_ = height;
    hasPremultipliedAlpha_ = preMultiplied;
    renderFormat_ = PixelFormat::RGBA8888;
    // A negative or outsized side, or fewer pixels than the size needs, is refused rather than read past.
    if (!Bitmap::isValidSize(width, height))
        return false;
    const std::size_t length = static_cast<std::size_t>(width) * height * kRgbaBytes;
    if (pixels.size() < length || !allocateData(length))
        return false;
    std::copy_n(pixels.begin(), length, data_);
    return true;
}

void Image::premultiplyAlpha() {
    // Only RGBA8888 pixels have four bytes each; any other layout would be read past its end.
    if (renderFormat_ == PixelFormat::RGBA8888 && dataLen_ >= width_ * height_ * static_cast<int>(kRgbaBytes)) {
        for (unsigned char* pixel = data_; pixel != data_ + width_ * height_ * kRgbaBytes; pixel += kRgbaBytes) {
            const int factor = pixel[3] + 1; // One more, so that an opaque pixel keeps its colour exactly.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<unsigned char>(pixel[channel] * factor >> 8);
        }
    }
    hasPremultipliedAlpha_ = true;
}

bool Image::saveToFile(std::string_view path, bool toRGB) const {
    const std::string target(path);
    const bool png = namesPng(target);
    const Bitmap source{.data = {data_, data_ + dataLen_}, .width = width_, .height = height_, .format = renderFormat_};
    const auto bitmap = forEncoding(source, png && hasAlpha() && !toRGB ? PixelFormat::RGBA8888 : PixelFormat::RGB888);
    if (!bitmap)
        return false;
    const Data file = png ? codecs::encodePng(*bitmap) : codecs::encodeJpeg(*bitmap);
    // A file that could not be encoded or written is reported, so that nobody goes on to read it.
    return !file.isNull() && writeFileAtomically(target, file);
}

bool Image::hasAlpha() const {
    const PixelFormatInfo* info = findPixelFormatInfo(renderFormat_);
    return info && info->alpha;
}

bool Image::isCompressed() const {
    const PixelFormatInfo* info = findPixelFormatInfo(renderFormat_);
    return info && info->compressed;
}

} // namespace rill
