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

constexpr int kMaxLevels = Image::kMaxMipmaps;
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

bool isAtc(PixelFormat format) {
    return format >= ATC_RGB;
}

BlockAlpha alphaOf(PixelFormat format) {
    if (format == S3TC_DXT3 || format == ATC_EXPLICIT_ALPHA)
        return BlockAlpha::Explicit;
    return format == S3TC_DXT5 || format == ATC_INTERPOLATED_ALPHA ? BlockAlpha::Interpolated : BlockAlpha::None;
}

bool unpack(PixelFormat format, ByteSpan level, TexelBytes output, int width, int height) {
    if (isPvrtc(format))
        return pvrtcDecompress(level, width, height, output, isTwoBit(format));
    if (format == ETC)
        return etc1DecodeImage(level, output, width, height, 3, std::size_t{3} * width) == 0;
    return (isAtc(format) ? atitcDecode : s3tcDecode)(level, output, width, height, alphaOf(format));
}

/// The blocks of a level as S3TC and ATC store them: as many 4 x 4 blocks as cover it.
std::size_t blockLevelBytes(std::size_t blockSize, int width, int height) {
    return blockSize * ((std::max(height, 1) + 3) / 4) * ((std::max(width, 1) + 3) / 4);
}

std::uint64_t wordAt(ByteSpan file, std::size_t offset) {
    return readLittleEndian(file, offset, 4);
}

std::uint64_t bigEndianAt(ByteSpan file, std::size_t offset) {
    return file[offset] << 8 | file[offset + 1];
}

} // namespace

PixelFormat Image::getDevicePixelFormat(PixelFormat format) {
    const Configuration& device = *Configuration::getInstance();
    if (isPvrtc(format) && !device.supportsPVRTC())
        return RGBA8888;
    if (format == ETC && !device.supportsETC())
        return RGB888;
    return format;
}

bool Image::initWithPVRData(ByteSpan file) {
    return file.size() >= kPvrHeaderBytes && (initWithPVRv2Data(file) || initWithPVRv3Data(file));
}

bool Image::walkPvrLevels(PixelFormat stored, int bitsPerPixel, std::size_t dataBytes, std::optional<int> levelCount) {
    const Configuration& device = *Configuration::getInstance();
    const bool decode = stored != renderFormat_;
    std::size_t offset = 0;
    numberOfMipmaps_ = 0;
    const auto more = [&] { return levelCount ? numberOfMipmaps_ < *levelCount : offset < dataBytes; };
    for (int width = width_, height = height_; numberOfMipmaps_ < kMaxLevels && more();
         width = std::max(width / 2, 1), height = std::max(height / 2, 1)) {
        std::size_t blockSize = 1;
        int widthBlocks = width;
        int heightBlocks = height;
        int bpp = bitsPerPixel;
        if (isPvrtc(stored)) {
            blockSize = isTwoBit(stored) ? 8 * 4 : 4 * 4;
            widthBlocks = width / (isTwoBit(stored) ? 8 : 4);
            heightBlocks = height / 4;
            bpp = isTwoBit(stored) ? 2 : 4;
            // PVRTC blocks come two to a side at least.
            widthBlocks = std::max(widthBlocks, 2);
            heightBlocks = std::max(heightBlocks, 2);
        } else if (stored == ETC) {
            // As many blocks as cover the level, as the files store them.
            blockSize = 4 * 4;
            widthBlocks = (width + 3) / 4;
            heightBlocks = (height + 3) / 4;
            bpp = 4;
        } else if (stored == BGRA8888 && !device.supportsBGRA8888()) {
            return false;
        }
        // Only PVRTC levels take two blocks a side at least: an uncompressed level of 1 x 1 takes one texel's bytes,
        // and a level of a chain whose sides differ would otherwise take the bytes of the next.
        const std::size_t size = std::size_t{static_cast<unsigned>(widthBlocks)} * static_cast<unsigned>(heightBlocks) *
                                 (blockSize * bpp / 8);
        const std::size_t length = std::min(size, dataBytes - offset);
        MipmapInfo& level = mipmaps_[numberOfMipmaps_];
        if (decode) {
            const std::size_t texelBytes = std::size_t{static_cast<unsigned>(width)} * height * (stored == ETC ? 3 : 4);
            level.address = static_cast<unsigned char*>(std::malloc(texelBytes));
            if (!level.address)
                return false;
            ++numberOfMipmaps_; // From here on the level's block is the image's, to free.
            unpack_ = true;
            level.len = static_cast<int>(texelBytes);
            if (!unpack(stored, {data_ + offset, length}, {level.address, texelBytes}, width, height))
                return false;
        } else {
            level = {data_ + offset, static_cast<int>(length)};
            ++numberOfMipmaps_;
        }
        offset += length;
        // The chain ends at 1 x 1 whatever the header counts: a further level would repeat it from bytes that are not
        // there, or are not its own.
        if (width == 1 && height == 1)
            break;
    }
    return true;
}

bool Image::initWithPVRv2Data(ByteSpan file) {
    if (!asText(file.subspan(44)).starts_with("PVR!"))
        return false;
    hasPremultipliedAlpha_ = havePVRImagesPremultipliedAlpha();
    const int code = file[16];
    const auto width = wordAt(file, 8);
    const auto height = wordAt(file, 4);
    if (!Configuration::getInstance()->supportsNPOT() && !(std::has_single_bit(width) && std::has_single_bit(height)))
        return false;
    const PixelFormat stored = lookUp(pvr2FormatTable, code);
    const PixelFormatInfo* info = stored == NONE ? nullptr : findPixelFormatInfo(getDevicePixelFormat(stored));
    // A file may claim any size; the check bounds all the arithmetic of the walk.
    if (!info || !Bitmap::isValidSize(width, height))
        return false;
    renderFormat_ = getDevicePixelFormat(stored);

    // A header that claims more data than the file has is refused rather than shown in part.
    const std::uint64_t dataBytes = wordAt(file, 20);
    if (dataBytes > file.size() - kPvrHeaderBytes || !allocateData(file.size() - kPvrHeaderBytes))
        return false;
    std::copy(file.begin() + kPvrHeaderBytes, file.end(), data_);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    const bool walked = walkPvrLevels(stored, info->bpp, dataBytes, std::nullopt);
    keepFirstLevel();
    return walked;
}

bool Image::initWithPVRv3Data(ByteSpan file) {
    if (file.size() < kPvrHeaderBytes || wordAt(file, 0) != 0x03525650)
        return false;
    const Configuration& device = *Configuration::getInstance();
    const std::uint64_t pixelFormat = readLittleEndian(file, 8, 8);
    constexpr std::uint64_t kDxt1 = 7;
    constexpr std::uint64_t kDxt3 = 9;
    constexpr std::uint64_t kDxt5 = 11;
    const bool dxt = pixelFormat == kDxt1 || pixelFormat == kDxt3 || pixelFormat == kDxt5;
    const PixelFormat stored = lookUp(pvr3FormatTable, pixelFormat);
    if ((stored == BGRA8888 && !device.supportsBGRA8888()) || (dxt && !device.supportsS3TC()))
        return false;
    const PixelFormatInfo* info = stored == NONE ? nullptr : findPixelFormatInfo(getDevicePixelFormat(stored));
    const auto width = wordAt(file, 28);
    const auto height = wordAt(file, 24);
    const auto metadataBytes = wordAt(file, 48);
    // A file may claim any size; the check bounds all the arithmetic of the walk.
    if (!info || !Bitmap::isValidSize(width, height) || metadataBytes > file.size() - kPvrHeaderBytes)
        return false;
    renderFormat_ = getDevicePixelFormat(stored);

    hasPremultipliedAlpha_ = bitField(wordAt(file, 4), 1, 1) != 0;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    const ByteSpan data = file.subspan(kPvrHeaderBytes + metadataBytes);
    if (!allocateData(data.size()))
        return false;
    std::ranges::copy(data, data_);
    // At most as many levels as the image can hold.
    const int levelCount = static_cast<int>(std::min<std::uint64_t>(wordAt(file, 44), kMaxLevels));
    const bool walked = walkPvrLevels(stored, info->bpp, data.size(), levelCount);
    keepFirstLevel();
    return walked;
}

void Image::keepFirstLevel() {
    if (!unpack_)
        return;
    std::free(data_);
    data_ = mipmaps_[0].address;
    dataLen_ = data_ ? mipmaps_[0].len : 0;
}

bool etc1IsValidPkm(ByteSpan header) {
    const auto isRoundedUp = [header](std::size_t offset) {
        return bigEndianAt(header, offset) - bigEndianAt(header, offset + 4) < 4;
    };
    return header.size() >= kPkmHeaderBytes && asText(header).starts_with("PKM 10") && bigEndianAt(header, 6) == 0 &&
           isRoundedUp(8) && isRoundedUp(10);
}

bool Image::initWithETCData(ByteSpan file) {
    if (!etc1IsValidPkm(file))
        return false;
    width_ = static_cast<int>(bigEndianAt(file, 12));
    height_ = static_cast<int>(bigEndianAt(file, 14));
    if (width_ == 0 || height_ == 0)
        return false;
    // Blocks are only ever decoded here: there is no way to hand them to a device that takes them.
    if (Configuration::getInstance()->supportsETC())
        return false;
    renderFormat_ = RGB888;
    const std::size_t length = std::size_t{static_cast<unsigned>(width_)} * 3 * height_;
    // A file may claim any size, since downloaded pictures are decoded too.
    if (!Bitmap::isValidSize(width_, height_) || !allocateData(length))
        return false;
    if (etc1DecodeImage(file.subspan(kPkmHeaderBytes), {data_, length}, width_, height_, 3,
                        std::size_t{static_cast<unsigned>(width_)} * 3) != 0) {
        freeData();
        return false;
    }
    return true;
}

bool Image::initWithBlockLevels(ByteSpan blocks, PixelFormat stored, std::size_t blockSize, std::size_t prefixBytes,
                                bool deviceTakesBlocks) {
    // Never more levels than the image holds, nor than it takes to reach 1 x 1.
    numberOfMipmaps_ = std::clamp(numberOfMipmaps_, 1, kMaxLevels);
    const auto levelSides = [&](int level) {
        return std::pair{std::max(width_ >> level, 1), std::max(height_ >> level, 1)};
    };
    int levels = 0;
    std::size_t encodedBytes = 0;
    std::size_t decodedBytes = 0;
    for (; levels < numberOfMipmaps_; ++levels) {
        const auto [width, height] = levelSides(levels);
        encodedBytes += blockLevelBytes(blockSize, width, height) + (levels > 0 ? prefixBytes : 0);
        decodedBytes += std::size_t{4} * width * height;
        if (width == 1 && height == 1) {
            ++levels;
            break;
        }
    }
    // The levels must all be there: a file that ends early is refused rather than shown in part.
    if (encodedBytes > blocks.size())
        return false;
    const Data copy(blocks);
    numberOfMipmaps_ = 0;
    if (!allocateData(deviceTakesBlocks ? copy.getSize() : decodedBytes))
        return false;
    if (deviceTakesBlocks)
        std::ranges::copy(copy, data_);
    else
        std::fill_n(data_, decodedBytes, 0); // A kind that no decoder knows leaves its levels empty.
    renderFormat_ = deviceTakesBlocks ? stored : RGBA8888;

    std::size_t encodedOffset = 0;
    std::size_t decodedOffset = 0;
    for (int level = 0; level < levels; ++level) {
        const auto [width, height] = levelSides(level);
        const std::size_t size = blockLevelBytes(blockSize, width, height);
        if (deviceTakesBlocks) {
            mipmaps_[level] = {data_ + encodedOffset, static_cast<int>(size)};
        } else {
            const std::size_t texelBytes = std::size_t{4} * width * height;
            Data texels(texelBytes);
            if (stored != NONE)
                unpack(stored, ByteSpan(copy).subspan(encodedOffset, size), texels, width, height);
            std::ranges::copy(texels, data_ + decodedOffset);
            mipmaps_[level] = {data_ + decodedOffset, static_cast<int>(texelBytes)};
            decodedOffset += texelBytes;
        }
        encodedOffset += size + prefixBytes;
        numberOfMipmaps_ = level + 1;
    }
    return true;
}

bool Image::initWithS3TCData(ByteSpan file) {
    if (file.size() < kDdsHeaderBytes)
        return false;
    hasPremultipliedAlpha_ = false;
    const std::uint64_t code = wordAt(file, 84);
    const auto width = wordAt(file, 16);
    const auto height = wordAt(file, 12);
    // A file may claim any size; the check bounds all the arithmetic of the levels.
    if (!Bitmap::isValidSize(width, height))
        return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    numberOfMipmaps_ = static_cast<int>(std::min<std::uint64_t>(wordAt(file, 28), kMaxLevels));
    const PixelFormat stored = lookUp(kDdsFormats, code);
    const std::size_t blockSize = stored == S3TC_DXT1 ? 8 : 16;
    return initWithBlockLevels(file.subspan(kDdsHeaderBytes), stored, blockSize, 0,
                               Configuration::getInstance()->supportsS3TC() && stored != NONE);
}

bool Image::initWithATITCData(ByteSpan file) {
    if (file.size() < kKtxHeaderBytes)
        return false;
    const auto width = wordAt(file, 36);
    const auto height = wordAt(file, 40);
    const auto keyValueBytes = wordAt(file, 60);
    // A file may claim any size; the check bounds all the arithmetic of the levels.
    if (!Bitmap::isValidSize(width, height) || keyValueBytes + sizeof(std::uint32_t) > file.size() - kKtxHeaderBytes)
        return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    numberOfMipmaps_ = static_cast<int>(std::min<std::uint64_t>(wordAt(file, 56), kMaxLevels));
    const PixelFormat stored = lookUp(kKtxFormats, wordAt(file, 28));
    const std::size_t blockSize = stored == ATC_RGB ? 8 : stored == NONE ? 0 : 16;
    // The first level's blocks follow its size word.
    return initWithBlockLevels(file.subspan(kKtxHeaderBytes + keyValueBytes + sizeof(std::uint32_t)), stored, blockSize,
                               sizeof(std::uint32_t), Configuration::getInstance()->supportsATITC() && stored != NONE);
}

} // namespace rill
