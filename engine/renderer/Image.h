#pragma once

#include "engine/core/Ref.h"
#include "engine/renderer/PixelFormat.h"

#include <string>
#include <string_view>

namespace rill {

struct ImageTGA;

/// The pixels of a picture, top row first with no padding, as a decoder hands them over.
struct Bitmap {
    /// Bounds on what a file may claim, since downloaded pictures are decoded too.
    static constexpr std::uint64_t kMaxSide = 16384;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{8192} * 8192;

    /// Whether a size is neither empty nor out of those bounds.
    static bool isValidSize(std::uint64_t pixelsWide, std::uint64_t pixelsHigh);

    /// Sizes `data` for one level of an uncompressed format; false for a size that is not valid.
    bool allocate(std::uint64_t pixelsWide, std::uint64_t pixelsHigh, PixelFormat pixelFormat);

    /// The bytes in a row of an uncompressed format.
    std::size_t rowBytes() const;

    /// Multiplies the colours of RGBA8888 pixels by their alpha, unless that has been done.
    void premultiplyAlpha();

    /// Every level, one after the other.
    std::vector<std::uint8_t> data;
    /// The length of each level in `data`; empty for a picture without mipmaps.
    std::vector<std::size_t> mipmapSizes;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::NONE;
    /// The levels were decoded here from blocks that the device cannot take.
    bool unpacked = false;
    bool premultiplied = false;
};

/// A decoded picture, ready to become a texture. An initialiser that fails leaves the pixels as they were; the file
/// entries record the path before they read. An image needs no GL and may be used on any one thread at a time.
class Image : public Ref {
public:
    enum class Format { JPG, PNG, TIFF, WEBP, PVR, ETC, S3TC, ATITC, TGA, UNKNOWN = 10 };

    /// The kind of a file, from its first bytes. TGA has no signature and is UNKNOWN.
    static Format detectFormat(std::span<const std::uint8_t> bytes);

    /// Whether PVR files that do not say so themselves count as premultiplied.
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool havePVRImagesPremultipliedAlpha();

    /// Decodes a resource, which may be scrambled (see ImageScramble.h).
    bool initWithImageFile(std::string_view path);
    /// The same for a path that is already resolved; safe off the main thread.
    bool initWithImageFileThreadSafe(std::string_view fullPath);
    /// Decodes the bytes of a file, which may be wrapped in gzip or RLZ.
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
    bool initWithTGAData(ImageTGA record);

    /// Copies RGBA8888 pixels; fails when there are fewer than `width` by `height`.
    bool initWithRawData(std::span<const std::uint8_t> pixels, int width, int height, bool preMultiplied = false);

    /// Writes a PNG when the path contains ".png" in any case, otherwise a JPEG; `toRGB` drops the alpha channel.
    /// Colours that keep their alpha are taken as premultiplied, as decoded and rendered pictures are.
    bool saveToFile(std::string_view path, bool toRGB = true) const;

    void premultiplyAlpha() { bitmap_.premultiplyAlpha(); }

    /// All levels, or where they were decoded here, the first.
    std::span<const std::uint8_t> getData() const;
    std::size_t getDataLen() const { return getData().size(); }
    int getWidth() const { return bitmap_.width; }
    int getHeight() const { return bitmap_.height; }
    Format getFileType() const { return fileType_; }
    PixelFormat getRenderFormat() const { return bitmap_.format; }
    int getNumberOfMipmaps() const { return static_cast<int>(bitmap_.mipmapSizes.size()); }
    std::vector<MipmapInfo> getMipmaps() const;
    bool hasPremultipliedAlpha() const { return bitmap_.premultiplied; }
    bool hasAlpha() const;
    bool isCompressed() const;
    const std::string& getFilePath() const { return filePath_; }

private:
    bool initWithPVRv2Data(std::span<const std::uint8_t> file);
    bool initWithPVRv3Data(std::span<const std::uint8_t> file);
    /// The last step of every decoder. It fails, and changes nothing, without a bitmap.
    bool adopt(std::optional<Bitmap> bitmap, Format fileType);

    /// An image that holds nothing yet counts as premultiplied.
    Bitmap bitmap_{.premultiplied = true};
    Format fileType_ = Format::UNKNOWN;
    std::string filePath_;
};

} // namespace rill
