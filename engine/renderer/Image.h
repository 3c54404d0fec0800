#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/PixelFormat.h"

#include <optional>
#include <string>
#include <string_view>

struct png_struct_def;
struct jpeg_common_struct;

namespace rill {

struct ImageTGA;

/// The pixels of one uncompressed picture, top row first with no padding, as encoders and render textures use them.
struct Bitmap {
    /// Bounds on what a file may claim, since downloaded pictures are decoded too.
    static constexpr std::uint64_t kMaxSide = 16384;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{8192} * 8192;

    /// Whether a size is neither empty nor out of those bounds.
    static bool isValidSize(std::uint64_t pixelsWide, std::uint64_t pixelsHigh);

    /// Sizes `data` for an uncompressed format; false for a size that is not valid.
    bool allocate(std::uint64_t pixelsWide, std::uint64_t pixelsHigh, PixelFormat pixelFormat);

    /// The bytes in a row of an uncompressed format.
    std::size_t rowBytes() const;

    std::vector<std::uint8_t> data;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::NONE;
};

/// A read cursor over a file in memory, for the decoders that pull their bytes through a callback.
struct ImageSource {
    const unsigned char* data = nullptr;
    int size = 0;
    int offset = 0;
};

/// A decoded picture, ready to become a texture. The pixels lie in one block from the C allocator, which the levels
/// point into; where levels were decoded here, each has a block of its own and `data` is the first. A decoder that
/// fails keeps what it had set so far. An image needs no GL and may be used on any one thread at a time.
class Image : public Ref {
public:
    enum class Format { JPG, PNG, TIFF, WEBP, PVR, ETC, S3TC, ATITC, TGA, UNKNOWN = 10 };

    static constexpr int kMaxMipmaps = 16;

    ~Image() override;

    /// The kind of a file, from its first bytes. TGA has no signature and is UNKNOWN.
    static Format detectFormat(std::span<const std::uint8_t> bytes);

    /// Whether PVR files that do not say so themselves count as premultiplied.
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool havePVRImagesPremultipliedAlpha();

    /// Decodes a resource, which may be scrambled (see ImageScramble.h).
    bool initWithImageFile(std::string_view path);
    /// The same for a path that is already resolved; safe off the main thread.
    bool initWithImageFileThreadSafe(std::string_view fullPath);
    /// Decodes the bytes of a file, which may be wrapped in gzip or RLZ. The bytes are not kept.
    bool initWithImageData(std::span<const std::uint8_t> bytes);
    // One decoder for each kind of file. They trust nothing in their input and log nothing.

    bool initWithPngData(std::span<const std::uint8_t> file);
    bool initWithJpgData(std::span<const std::uint8_t> file);
    bool initWithTiffData(std::span<const std::uint8_t> file);
    bool initWithWebpData(std::span<const std::uint8_t> file);
    /// These four keep their levels compressed where the device takes that, and decode them otherwise.
    bool initWithPVRData(std::span<const std::uint8_t> file);
    bool initWithETCData(std::span<const std::uint8_t> file);
    bool initWithS3TCData(std::span<const std::uint8_t> file);
    bool initWithATITCData(std::span<const std::uint8_t> file);
    /// Takes over the pixels of a record that has loaded (see formats/Tga.h).
    bool initWithTGAData(ImageTGA* record);

    /// Copies `width` x `height` RGBA8888 pixels; the length and `bitsPerComponent` do not change how many.
    bool initWithRawData(std::span<const std::uint8_t> pixels, int width, int height, int bitsPerComponent = 8,
                         bool preMultiplied = false);

    /// Writes a PNG when the path contains ".png" in any case, otherwise a JPEG; `toRGB` drops the alpha channel.
    /// Colours that keep their alpha are taken as premultiplied, as decoded and rendered pictures are.
    bool saveToFile(std::string_view path, bool toRGB = true) const;

    /// The format in which the device takes pixels stored as `format`: PVRTC and ETC blocks that it cannot take
    /// are decoded here to RGBA8888 and RGB888.
    static PixelFormat getDevicePixelFormat(PixelFormat format);

    /// Multiplies the colours of RGBA8888 pixels by their alpha.
    void premultiplyAlpha();

    /// The pixels, or where levels were decoded here, the first level's.
    std::span<const std::uint8_t> getData() const { return {data_, static_cast<std::size_t>(dataLen_)}; }
    std::size_t getDataLen() const { return static_cast<std::size_t>(dataLen_); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return fileType_; }
    PixelFormat getRenderFormat() const { return renderFormat_; }
    int getNumberOfMipmaps() const { return numberOfMipmaps_; }
    const MipmapInfo* getMipmaps() const { return mipmaps_; }
    bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
    bool hasAlpha() const;
    bool isCompressed() const;
    const std::string& getFilePath() const { return filePath_; }

private:
    /// Hands libpng the next bytes of the `ImageSource` behind it; a request past the end is a decoding error.
    static void pngReadCallback(png_struct_def* png, unsigned char* target, std::size_t length);
    /// Where libjpeg's fatal errors go: back to the decoder's recovery point.
    [[noreturn]] static void jpegErrorExit(jpeg_common_struct* codec);

    bool initWithPVRv2Data(std::span<const std::uint8_t> file);
    bool initWithPVRv3Data(std::span<const std::uint8_t> file);
    /// Fills the levels of a PVR from `data`, decoding them where `renderFormat` is not the stored format: as many as
    /// `levelCount` says, or without a count, as many as the data holds.
    bool walkPvrLevels(PixelFormat stored, int bitsPerPixel, std::size_t dataBytes, std::optional<int> levelCount);
    /// Where the levels were decoded, `data` becomes the first level's block.
    void keepFirstLevel();
    /// The levels of 4 x 4 blocks of a DDS or KTX, `prefixBytes` before each after the first; `numberOfMipmaps`
    /// holds the count that the header gives.
    bool initWithBlockLevels(std::span<const std::uint8_t> blocks, PixelFormat stored, std::size_t blockSize,
                             std::size_t prefixBytes, bool deviceTakesBlocks);
    /// Frees what the image holds and takes a new block of `length` bytes for `data`; null when there is no room.
    unsigned char* allocateData(std::size_t length);
    /// Gives up every block the image holds.
    void freeData();

    unsigned char* data_ = nullptr;
    int dataLen_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool unpack_ = false;
    Format fileType_ = Format::UNKNOWN;
    PixelFormat renderFormat_ = PixelFormat::NONE;
    MipmapInfo mipmaps_[kMaxMipmaps]{};
    int numberOfMipmaps_ = 0;
    bool hasPremultipliedAlpha_ = true;
    std::string filePath_;
};

} // namespace rill
