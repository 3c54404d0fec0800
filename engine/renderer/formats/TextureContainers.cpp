#include "engine/director/Configuration.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ImageCodecs.h"
#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace rill {

namespace {

using enum PixelFormat;

constexpr std::size_t kMaxLevels = 16;
constexpr std::size_t kPvrHeaderBytes = 52;
constexpr std::size_t kPkmHeaderBytes = 16;
constexpr std::size_t kDdsHeaderBytes = 128;
constexpr std::size_t kKtxHeaderBytes = 64;

struct FormatCode {
    std::uint64_t code;
    PixelFormat format;
};

constexpr FormatCode pvr2FormatTable[] = {
    {0x1A, BGRA8888}, {0x12, RGBA8888}, {0x10, RGBA4444}, {0x11, RGB5A1},  {0x13, RGB565},  {0x15, RGB888},
    {0x1B, A8},       {0x16, I8},       {0x17, AI88},     {0x18, PVRTC2A}, {0x19, PVRTC4A},
};

/// An uncompressed format is four channel letters followed by their four widths.
constexpr FormatCode pvr3FormatTable[] = {
    {0x0808080861726762, BGRA8888},
    {0x0808080861626772, RGBA8888},
    {0x0404040461626772, RGBA4444},
    {0x0105050561626772, RGB5A1},
    {0x0005060500626772, RGB565},
    {0x0008080800626772, RGB888},
    {0x0000000800000061, A8},
    {0x000000080000006C, I8},
    {0x000008080000616C, AI88},
    {0, PVRTC2},
    {1, PVRTC2A},
    {2, PVRTC4},
    {3, PVRTC4A},
    {6, ETC},
};

/// "DXT1", "DXT3" and "DXT5".
constexpr FormatCode kDdsFormats[] = {{0x31545844, S3TC_DXT1}, {0x33545844, S3TC_DXT3}, {0x35545844, S3TC_DXT5}};

constexpr FormatCode kKtxFormats[] = {
    {0x8C92, ATC_RGB}, {0x8C93, ATC_EXPLICIT_ALPHA}, {0x87EE, ATC_INTERPOLATED_ALPHA}};

PixelFormat lookUp(std::span<const FormatCode> table, std::uint64_t code) {
    const auto row = std::ranges::find(table, code, &FormatCode::code);
    return row != table.end() ? row->format : NONE;
}

bool isPvrtc(PixelFormat format) {
    return format >= PVRTC4 && format <= PVRTC2A;
}

bool isTwoBit(PixelFormat format) {
    return format == PVRTC2 || format == PVRTC2A;
}

bool isS3tc(PixelFormat format) {
    return format >= S3TC_DXT1 && format <= S3TC_DXT5;
}

bool isAtc(PixelFormat format) {
    return format >= ATC_RGB;
}

BlockAlpha alphaOf(PixelFormat format) {
    if (format == S3TC_DXT3 || format == ATC_EXPLICIT_ALPHA)
        return BlockAlpha::Explicit;
    return format == S3TC_DXT5 || format == ATC_INTERPOLATED_ALPHA ? BlockAlpha::Interpolated : BlockAlpha::None;
}

/// Only PVRTC blocks come two to a side at least: an uncompressed level of 1 x 1 takes one texel's bytes, and a level
/// of ETC, S3TC or ATC blocks as many blocks of 4 x 4 as cover it, as the files store them.
std::size_t levelBytes(PixelFormat format, int width, int height) {
    if (isPvrtc(format))
        return std::size_t{8} * std::max(width / (isTwoBit(format) ? 8 : 4), 2) * std::max(height / 4, 2);
    if (format >= ETC)
        return blockCount(width, height) * bytesPerBlock(alphaOf(format));
    return static_cast<std::size_t>(width) * height * findPixelFormatInfo(format)->bpp / 8;
}

/// The format that a picture stored as `format` has once the device can take it; NONE where it cannot at all.
PixelFormat getDevicePixelFormat(PixelFormat format) {
    const Configuration& device = *Configuration::getInstance();
    if ((isPvrtc(format) && !device.supportsPVRTC()) || (isS3tc(format) && !device.supportsS3TC()) ||
        (isAtc(format) && !device.supportsATITC()))
        return RGBA8888;
    if (format == ETC && !device.supportsETC())
        return RGB888;
    return format == BGRA8888 && !device.supportsBGRA8888() ? NONE : format;
}

bool unpack(PixelFormat format, ByteSpan level, TexelBytes output, int width, int height) {
    if (isPvrtc(format))
        return pvrtcDecompress(level, width, height, output, isTwoBit(format));
    if (format == ETC)
        return etc1DecodeImage(level, output, width, height, 3, std::size_t{3} * width);
    return (isAtc(format) ? atitcDecode : s3tcDecode)(level, output, width, height, alphaOf(format));
}

/// What any of the containers says of its picture.
struct Levels {
    PixelFormat format;
    std::uint64_t width;
    std::uint64_t height;
    std::optional<std::uint64_t> count; ///< Without one, as many as the data holds.
    ByteSpan data;
    std::size_t prefixBytes = 0; ///< Before each level.
    bool premultiplied = false;
};

/// A format that no table knows fails, rather than giving a picture of nothing, and so do levels that the data cannot
/// hold. A count of 0 is one level.
std::optional<Bitmap> load(Levels levels) {
    const PixelFormat format = getDevicePixelFormat(levels.format);
    // The check on the size bounds all the arithmetic below.
    if (format == NONE || !Bitmap::isValidSize(levels.width, levels.height))
        return std::nullopt;
    Bitmap bitmap{.width = static_cast<int>(levels.width),
                  .height = static_cast<int>(levels.height),
                  .format = format,
                  .unpacked = format != levels.format,
                  .premultiplied = levels.premultiplied};

    const auto count = std::clamp<std::uint64_t>(levels.count.value_or(kMaxLevels), 1, kMaxLevels);
    for (int width = bitmap.width, height = bitmap.height;;
         width = std::max(width / 2, 1), height = std::max(height / 2, 1)) {
        const std::size_t stored = levelBytes(levels.format, width, height);
        if (levels.data.size() < levels.prefixBytes + stored)
            return std::nullopt;
        const ByteSpan level = levels.data.subspan(levels.prefixBytes, stored);
        levels.data = levels.data.subspan(levels.prefixBytes + stored);

        const std::size_t size = bitmap.mipmapSizes.emplace_back(levelBytes(format, width, height));
        bitmap.data.resize(bitmap.data.size() + size);
        const TexelBytes output = std::span(bitmap.data).last(size);
        if (format == levels.format)
            std::ranges::copy(level, output.begin());
        else if (!unpack(levels.format, level, output, width, height))
            return std::nullopt;

        // The chain ends at 1 x 1 whatever the header counts: a further level would repeat it from bytes that are not
        // there, or are not its own.
        if (bitmap.mipmapSizes.size() == count || width * height == 1 || (!levels.count && levels.data.empty()))
            return bitmap;
    }
}

std::uint64_t wordAt(ByteSpan file, std::size_t offset) {
    return readLittleEndian(file, offset, 4);
}

ByteSpan after(ByteSpan file, std::uint64_t offset) {
    return file.subspan(std::min<std::uint64_t>(offset, file.size()));
}

std::uint64_t bigEndianAt(ByteSpan file, std::size_t offset) {
    return file[offset] << 8 | file[offset + 1];
}

} // namespace

bool Image::initWithPVRData(ByteSpan file) {
    return file.size() >= kPvrHeaderBytes && (initWithPVRv2Data(file) || initWithPVRv3Data(file));
}

bool Image::initWithPVRv2Data(ByteSpan file) {
    const auto width = wordAt(file, 8);
    const auto height = wordAt(file, 4);
    const auto length = wordAt(file, 20);
    const ByteSpan data = after(file, kPvrHeaderBytes);
    const bool sizeSupported =
        Configuration::getInstance()->supportsNPOT() || (std::has_single_bit(width) && std::has_single_bit(height));
    if (!asText(file.subspan(44)).starts_with("PVR!") || length > data.size() || !sizeSupported)
        return false;
    return adopt(load({.format = lookUp(pvr2FormatTable, file[16]),
                       .width = width,
                       .height = height,
                       .data = data.first(length),
                       .premultiplied = havePVRImagesPremultipliedAlpha()}),
                 Format::PVR);
}

bool Image::initWithPVRv3Data(ByteSpan file) {
    if (!asText(file).starts_with("PVR\3"))
        return false;
    return adopt(load({.format = lookUp(pvr3FormatTable, readLittleEndian(file, 8, 8)),
                       .width = wordAt(file, 28),
                       .height = wordAt(file, 24),
                       .count = wordAt(file, 44),
                       .data = after(file, kPvrHeaderBytes + wordAt(file, 48)),
                       .premultiplied = bitField(wordAt(file, 4), 1, 1) != 0}),
                 Format::PVR);
}

bool codecs::etc1IsValidPkm(ByteSpan file) {
    const auto isRoundedUp = [file](std::size_t offset) {
        return bigEndianAt(file, offset) - bigEndianAt(file, offset + 4) < 4;
    };
    return file.size() >= kPkmHeaderBytes && asText(file).starts_with("PKM 10") && bigEndianAt(file, 6) == 0 &&
           isRoundedUp(8) && isRoundedUp(10);
}

bool Image::initWithETCData(ByteSpan file) {
    // Blocks are only ever decoded here: there is no way to hand them to a device that takes them.
    if (!codecs::etc1IsValidPkm(file) || Configuration::getInstance()->supportsETC())
        return false;
    return adopt(load({.format = ETC,
                       .width = bigEndianAt(file, 12),
                       .height = bigEndianAt(file, 14),
                       .count = 1,
                       .data = after(file, kPkmHeaderBytes)}),
                 Format::ETC);
}

bool Image::initWithS3TCData(ByteSpan file) {
    if (file.size() < kDdsHeaderBytes)
        return false;
    return adopt(load({.format = lookUp(kDdsFormats, wordAt(file, 84)),
                       .width = wordAt(file, 16),
                       .height = wordAt(file, 12),
                       .count = wordAt(file, 28),
                       .data = after(file, kDdsHeaderBytes)}),
                 Format::S3TC);
}

bool Image::initWithATITCData(ByteSpan file) {
    if (file.size() < kKtxHeaderBytes)
        return false;
    return adopt(load({.format = lookUp(kKtxFormats, wordAt(file, 28)),
                       .width = wordAt(file, 36),
                       .height = wordAt(file, 40),
                       .count = wordAt(file, 56),
                       .data = after(file, kKtxHeaderBytes + wordAt(file, 60)),
                       .prefixBytes = sizeof(std::uint32_t)}),
                 Format::ATITC);
}

} // namespace rill
