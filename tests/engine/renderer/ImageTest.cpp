#include "engine/renderer/Image.h"

#include "engine/io/FileUtilsApple.h"
#include "engine/io/WholeFile.h"
#include "engine/renderer/ImageScramble.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
// This one needs <cstdio> before it.
#include <jpeglib.h>
#include <webp/encode.h>
#include <zlib.h>

namespace rill {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAreArray;

Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes bigEndian(std::size_t word) {
    return {std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
}

Bytes deflated(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress(packed.data(), &size, plain.data(), plain.size());
    packed.resize(size);
    return packed;
}

Bytes chunk(std::string_view type, const Bytes& contents) {
    const Bytes body = bytesOf(type) + contents;
    return bigEndian(contents.size()) + body + bigEndian(crc32_z(0, body.data(), body.size()));
}

/// A PNG that claims the given size and holds one unfiltered row.
Bytes png(std::size_t width, std::size_t height, std::uint8_t depth, std::uint8_t colorType, const Bytes& row,
          const Bytes& extraChunks = {}) {
    return bytesOf("\x89PNG\r\n\x1A\n") +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + Bytes{depth, colorType, 0, 0, 0}) + extraChunks +
           chunk("IDAT", deflated(Bytes{0} + row)) + chunk("IEND", {});
}

const Bytes kStraight{200, 100, 50, 255, 255, 255, 255, 128};
const Bytes kPremultiplied{200, 100, 50, 255, 128, 128, 128, 128};
const Bytes kRgbaPng = png(2, 1, 8, 6, kStraight);

Bytes webp(bool alpha) {
    std::uint8_t* file = nullptr;
    const std::size_t size = alpha ? WebPEncodeLosslessRGBA(kStraight.data(), 2, 1, 8, &file)
                                   : WebPEncodeLosslessRGB(kStraight.data(), 1, 2, 4, &file);
    Bytes bytes(file, file + size);
    WebPFree(file);
    return bytes;
}

class ImageTest : public testing::Test {
protected:
    Bytes read(std::string_view name) const {
        const Data file = readWholeFile(folder_.path(name));
        return {file.begin(), file.end()};
    }

    /// Two rows of one grey pixel each.
    Bytes tiff() const {
        TIFF* file = TIFFOpen(folder_.path("grey.tif").c_str(), "w");
        TIFFSetField(file, TIFFTAG_IMAGEWIDTH, 1);
        TIFFSetField(file, TIFFTAG_IMAGELENGTH, 2);
        TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(file, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        Bytes rows{10, 90};
        TIFFWriteEncodedStrip(file, 0, rows.data(), 2);
        TIFFClose(file);
        return read("grey.tif");
    }

    Bytes jpeg() const {
        Image image;
        image.initWithRawData(Bytes{200, 100, 50, 255}, 1, 1);
        image.saveToFile(folder_.path("photo.jpeg"));
        return read("photo.jpeg");
    }

    /// One pixel of printing inks, given inverted as the usual writers store them: 255 is no ink.
    static Bytes inkedJpeg(J_COLOR_SPACE stored, Bytes inks) {
        jpeg_compress_struct codec{};
        jpeg_error_mgr errors{};
        codec.err = jpeg_std_error(&errors);
        jpeg_create_compress(&codec);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&codec, &bytes, &size);
        codec.image_width = 1;
        codec.image_height = 1;
        codec.input_components = 4;
        codec.in_color_space = JCS_CMYK;
        jpeg_set_defaults(&codec);
        jpeg_set_colorspace(&codec, stored);
        jpeg_set_quality(&codec, 100, TRUE);
        jpeg_start_compress(&codec, TRUE);
        JSAMPROW row = inks.data();
        jpeg_write_scanlines(&codec, &row, 1);
        jpeg_finish_compress(&codec);
        jpeg_destroy_compress(&codec);
        Bytes file(bytes, bytes + size);
        std::free(bytes);
        return file;
    }

    test::TempFolder folder_;
};

TEST_F(ImageTest, DecodesEachKindOfFileToItsOwnLayout) {
    using enum PixelFormat;
    const Bytes palette = chunk("PLTE", {200, 100, 50, 255, 255, 255}) + chunk("tRNS", {255, 128});
    const Bytes rlzHeader = bytesOf("RLZ!") + Bytes(8) + bigEndian(kRgbaPng.size());
    const struct {
        const char* name;
        Bytes file;
        PixelFormat format;
        bool premultiplied;
        Bytes pixels;
    } cases[] = {
        {"RGBA PNG", kRgbaPng, RGBA8888, true, kPremultiplied},
        {"palette PNG", png(2, 1, 1, 3, {0b01000000}, palette), RGBA8888, true, kPremultiplied},
        {"2-bit grey PNG", png(3, 1, 2, 0, {0b00011100}), I8, false, {0, 85, 255}},
        {"grey and alpha PNG", png(1, 1, 8, 4, {200, 100}), AI88, false, {200, 100}},
        {"16-bit PNG", png(1, 1, 16, 2, {1, 2, 3, 4, 5, 6}), RGB888, false, {1, 3, 5}},
        {"wrapped PNG", rlzHeader + deflated(kRgbaPng), RGBA8888, true, kPremultiplied},
        {"TIFF", tiff(), RGBA8888, true, {10, 10, 10, 255, 90, 90, 90, 255}},
        {"WebP with alpha", webp(true), RGBA8888, true, kPremultiplied},
        {"opaque WebP", webp(false), RGB888, false, {200, 100, 50, 255, 255, 255}},
        {"JPEG", jpeg(), RGB888, false, {200, 100, 50}},
        // Full magenta and half the black; the other form is exact only for greys.
        {"CMYK JPEG", inkedJpeg(JCS_CMYK, {255, 0, 255, 128}), RGB888, false, {128, 0, 128}},
        {"YCCK JPEG", inkedJpeg(JCS_YCCK, {255, 255, 255, 128}), RGB888, false, {128, 128, 128}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        Image image;
        ASSERT_TRUE(image.initWithImageData(expected.file));
        EXPECT_EQ(image.getRenderFormat(), expected.format);
        EXPECT_EQ(image.hasPremultipliedAlpha(), expected.premultiplied);
        EXPECT_THAT(image.getData(), ElementsAreArray(expected.pixels));
    }
}

TEST_F(ImageTest, SurvivesEveryTruncationAndDamagedByte) {
    for (const Bytes& file : {kRgbaPng, jpeg(), inkedJpeg(JCS_YCCK, {255, 0, 255, 128}), tiff(), webp(true)}) {
        for (std::size_t i = 0; i < file.size(); ++i) {
            Bytes damaged = file;
            damaged[i] ^= 0x04;
            for (const ByteSpan bytes : {ByteSpan(file).first(i), ByteSpan(damaged)}) {
                Image image;
                const bool decoded = image.initWithImageData(bytes);
                EXPECT_NE(decoded, image.getData().empty());
            }
        }
    }
}

TEST_F(ImageTest, RefusesSizesThatItCannotHoldAndHoldsNoPixelsAfterwards) {
    const Bytes cases[] = {
        png(32768, 32768, 8, 6, {}), // 0 bytes, in 32 bits.
        png(16384, 16384, 8, 6, {}),
        png(2, 2, 8, 6, kStraight),
    };
    for (const Bytes& file : cases) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(kRgbaPng));
        EXPECT_FALSE(image.initWithImageData(file));
        EXPECT_TRUE(image.getData().empty());
        EXPECT_EQ(image.getFileType(), Image::Format::PNG) << "the kind is known before the decoder runs";
    }
    EXPECT_FALSE(Image().initWithRawData(kStraight, 3, 1));
    EXPECT_FALSE(Image().initWithRawData(kStraight, -1, -2));
    Image image;
    EXPECT_FALSE(image.initWithRawData(kStraight, 0, 1));
    EXPECT_TRUE(image.getData().empty());
    EXPECT_EQ(image.getWidth(), 0) << "a side of 0 fails before anything is set";
}

TEST_F(ImageTest, AnImageThatFindsNoRoomIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the process instead";
#endif
    // 8192 x 8192 run-length pixels of 32 bits, 256 MB, in runs of 128.
    Bytes runs;
    for (std::size_t i = 0; i < std::size_t{8192} * 8192 / 128; ++i)
        runs.insert(runs.end(), {0xFF, 1, 2, 3, 4});
    const Bytes file = Bytes{0, 0, 10} + Bytes(9) + Bytes{0x00, 0x20, 0x00, 0x20, 32, 0} + runs;
    const pid_t child = fork();
    if (child == 0) {
        std::size_t pages = 0;
        std::FILE* memory = std::fopen("/proc/self/statm", "r");
        const bool measured = memory && std::fscanf(memory, "%zu", &pages) == 1;
        // Room for the test itself, but not for the pixels.
        const rlimit room{.rlim_cur = pages * sysconf(_SC_PAGESIZE) + (std::size_t{64} << 20),
                          .rlim_max = RLIM_INFINITY};
        if (!measured || setrlimit(RLIMIT_AS, &room) != 0)
            _exit(2);
        try {
            _exit(Image().initWithImageData(file) ? 1 : 0);
        } catch (const std::bad_alloc&) {
            _exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: decoded after all; 2: the room was not limited; 3: the shortage was thrown";
    EXPECT_TRUE(Image().initWithImageData(file)) << "the file itself is sound";
}

TEST_F(ImageTest, UnscramblesFilesThatBearTheSignature) {
    Bytes scrambled = kRgbaPng;
    scramble::applyKey(scrambled);
    Image image;
    const std::string path = folder_.write("masked", asText(bytesOf("rillmasked") + scrambled));
    ASSERT_TRUE(image.initWithImageFileThreadSafe(path));
    EXPECT_THAT(image.getData(), ElementsAreArray(kPremultiplied));
    EXPECT_EQ(image.getFilePath(), path);
    const std::string empty = folder_.write("empty", "rillmasked");
    EXPECT_FALSE(image.initWithImageFileThreadSafe(empty));
    EXPECT_EQ(image.getFilePath(), empty) << "the path is taken before the file is read";

    // A resource is found by its logical name, through the asset-name mapping, and read as found.
    const std::string bundle = FileUtilsApple::getBundleRoot();
    FileUtilsApple::setBundleRoot(folder_.path());
    const std::string resource = folder_.writeResource("images/masked.png", asText(bytesOf("rillmasked") + scrambled));
    Image named;
    EXPECT_TRUE(named.initWithImageFile("images/masked.png"));
    EXPECT_THAT(named.getData(), ElementsAreArray(kPremultiplied));
    EXPECT_EQ(named.getFilePath(), resource);
    EXPECT_FALSE(Image().initWithImageFile("images/nowhere.png"));
    FileUtilsApple::setBundleRoot(bundle);
}

TEST_F(ImageTest, SavingDoesNotDarkenTranslucentPixels) {
    Image image;
    ASSERT_TRUE(image.initWithImageData(kRgbaPng));
    ASSERT_TRUE(image.saveToFile(folder_.path("alpha.PNG"), false));
    ASSERT_TRUE(image.saveToFile(folder_.path("opaque.png"), true));
    EXPECT_FALSE(image.saveToFile(folder_.path("no/such/folder.png")));
    for (const char* name : {"empty.png", "empty.jpg"}) {
        EXPECT_FALSE(Image().saveToFile(folder_.path(name))) << name;
        EXPECT_FALSE(std::filesystem::exists(folder_.path(name))) << name;
    }

    Image saved;
    ASSERT_TRUE(saved.initWithImageData(read("alpha.PNG")));
    EXPECT_THAT(saved.getData(), ElementsAreArray(kPremultiplied));
    ASSERT_TRUE(saved.initWithImageData(read("opaque.png")));
    EXPECT_THAT(saved.getData(), ElementsAreArray({200, 100, 50, 128, 128, 128}));
}

TEST(ImageFormat, IsToldByTheFirstBytes) {
    using enum Image::Format;
    const std::pair<Bytes, Image::Format> cases[] = {
        {Bytes(kRgbaPng.begin(), kRgbaPng.begin() + 9), PNG},
        {Bytes(kRgbaPng.begin(), kRgbaPng.begin() + 8), UNKNOWN},
        {Bytes{0xFF, 0xD8, 0, 0, 0}, JPG},
        {Bytes{0xFF, 0xD8, 0, 0}, UNKNOWN},
        {bytesOf("MM") + Bytes{0, 42, 0}, TIFF},
        {bytesOf("II") + Bytes{42, 0, 0}, TIFF},
        {bytesOf("RIFF") + Bytes(4) + bytesOf("WEBP") + Bytes(1), WEBP},
        {bytesOf("RIFF") + Bytes(4) + bytesOf("WEBP"), UNKNOWN},
        {Bytes(44) + bytesOf("PVR!") + Bytes(4), PVR},
        {bytesOf("PVR") + Bytes{3} + Bytes(48), PVR},
        {bytesOf("PVR") + Bytes{3} + Bytes(47), UNKNOWN},
        {bytesOf("PKM 10") + Bytes{0, 0, 0, 8, 0, 4, 0, 5, 0, 4}, ETC},
        {bytesOf("PKM 10") + Bytes{0, 0, 0, 8, 0, 4, 0, 4, 0, 4}, UNKNOWN},
        {bytesOf("DDS"), S3TC},
        {bytesOf("?KTX"), ATITC},
        {{}, UNKNOWN},
    };
    for (const auto& [bytes, format] : cases)
        EXPECT_EQ(Image::detectFormat(bytes), format) << asText(bytes);
}

TEST(PixelConversion, PacksTheTopBitsAndWeighsTheLuminance) {
    using enum PixelFormat;
    const struct {
        PixelFormat source;
        Bytes pixels;
        PixelFormat wanted;
        std::optional<Bytes> result;
    } cases[] = {
        {RGBA8888, {255, 255, 255, 128}, RGBA4444, Bytes{0xF8, 0xFF}},
        {RGBA8888, {255, 0, 8, 127}, RGB5A1, Bytes{0x02, 0xF8}},
        {RGBA8888, {8, 4, 255, 0}, RGB565, Bytes{0x3F, 0x08}},
        {RGBA8888, {255, 0, 0, 7}, AI88, Bytes{76, 7}},
        {RGB888, {0, 255, 0, 1}, A8, Bytes{150}},
        {AI88, {9, 200}, A8, Bytes{200}},
        {I8, {9}, RGBA8888, Bytes{9, 9, 9, 255}},
        {I8, {9}, A8, std::nullopt},
        {RGB888, {1, 2, 3}, BGRA8888, std::nullopt},
        {RGB565, {1, 2}, RGB888, std::nullopt},
    };
    for (const auto& [source, pixels, wanted, result] : cases)
        EXPECT_EQ(convertDataToFormat(pixels, source, wanted), result) << int(source) << " to " << int(wanted);
}

} // namespace
} // namespace rill
