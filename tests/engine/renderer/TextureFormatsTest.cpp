/*
 * Feeds small image files built in memory to the engine's readers and compares the pixels with
 * those of the GL driver, of ImageMagick, or worked out by hand. Helpers write a header's words at
 * given offsets and append the data, often repeatable noise. Whole files go through Image, while
 * the tests near the end also call the block decoders and the TGA reader directly to reach their
 * edge cases. The fixture's tests need a GL context, and one of them needs the convert program;
 * the plain tests use neither.
 */
#include "engine/io/WholeFile.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/formats/BlockDecoders.h"
#include "engine/renderer/formats/Tga.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>

namespace rill {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The generator starts from the same seed on each call. Results are the same from run to run, and
// a shorter result is the beginning of a longer one.
Bytes noise(std::size_t count) {
    Bytes bytes(count);
    std::ranges::generate(bytes, std::mt19937(7));
    return bytes;
}

/// A header of 32-bit words, given as (offset, value), and the data after it.
Bytes container(std::size_t headerBytes, std::initializer_list<std::pair<int, std::uint32_t>> words,
                const Bytes& data) {
    // Header bytes that no word covers stay 0. Words are copied in the machine's byte order, which
    // suits these little-endian formats on a little-endian machine. Where two words overlap, the
    // later one wins.
    Bytes file(headerBytes);
    for (const auto& [offset, value] : words)
        std::memcpy(&file[offset], &value, sizeof value);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// The height comes before the width in this header, at offsets 4 and 8, and the size of the data
// stands at 20.
Bytes pvr2(std::uint32_t code, std::uint32_t width, std::uint32_t height, const Bytes& data) {
    return container(52, {{4, height}, {8, width}, {16, code}, {20, data.size()}, {44, 0x21525650}}, data);
}

// Spans of different length start at 255, which is beyond the tolerances used here, so a missing
// or surplus byte fails the comparison even if the common part agrees.
int largestDifference(ByteSpan a, ByteSpan b) {
    int largest = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

class TextureFormats : public test::EngineTest {
protected:
    static constexpr int kSide = 16;

    TextureFormats() : EngineTest({64, 64}) { director()->setProjection(Director::Projection::Orthographic); }

    /// The colours that the GL driver gives the blocks, with `channels` bytes a texel of which the fourth stays 0.
    Bytes decodedByDriver(GLenum format, const Bytes& blocks, int channels) {
        // An ordinary texture is made first to get a name and a size that a sprite can use. Its
        // storage is then replaced by the compressed blocks, which have the same 16 by 16 texels.
        auto* texture = make<Texture2D>();
        texture->initWithData(Bytes(4 * kSide * kSide), PixelFormat::RGBA8888, kSide, kSide);
        // The compressed upload goes to whichever texture is bound. Binding through the cache
        // keeps its record right for the drawing that follows.
        GL::bindTexture2D(texture->getName());
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, kSide, kSide, 0, static_cast<GLsizei>(blocks.size()),
                               blocks.data());
        auto* sprite = show(Sprite::createWithTexture(texture));
        // Anchored at its lower left corner, the sprite covers exactly 0 to 16 on both axes.
        sprite->setAnchorPoint({});
        // Without blending, the decoded colour reaches the screen unchanged, whatever alpha the
        // block holds.
        sprite->setBlendFunc(BlendFunc::DISABLE);
        step();

        Bytes texels;
        for (int i = 0; i < kSide * kSide; ++i) {
            const int row = i / kSide;
            // Texture rows run down while screen coordinates run up, and the half steps aim at
            // pixel centres. Texel 0 is read at (0.5, 15.5) and texel 16, the first of the second
            // row, at (0.5, 14.5).
            const Color4B pixel = pixelAt({i % kSide + 0.5f, kSide - row - 0.5f});
            const Bytes texel{pixel.r, pixel.g, pixel.b, 0};
            texels.insert(texels.end(), texel.begin(), texel.begin() + channels);
        }
        return texels;
    }

    /// Runs ImageMagick in the writable folder and gives the file that it was told to make.
    Data convert(const std::string& arguments, const std::string& output) {
        // The file name's ending tells ImageMagick which format to write. A failing command is
        // reported here, and the test goes on to read the file.
        EXPECT_EQ(std::system(("cd " + writable().path() + " && convert " + arguments + ' ' + output).c_str()), 0);
        return readWholeFile(writable().path(output));
    }

    // The fixed seed makes the picture repeatable. Neither 18 nor 10 is a multiple of four, so the
    // block format gets partly filled edge blocks, and the alpha ramp from left to right gives
    // alpha something to compare. The trailing space lets further options be appended.
    static constexpr const char* kPlasma =
        "-seed 3 -size 18x10 plasma: -alpha set -channel A -fx i/w +channel -depth 8 ";
};

TEST_F(TextureFormats, Etc1AgreesWithTheDriver) {
    Bytes blocks = noise(8 * blockCount(kSide, kSide));
    // The first three bytes of a block each hold a five-bit base and a signed three-bit
    // difference. The masks leave bases of 4 to 7 or 12 to 15, and adding -4 to 3 gives 0 to 18,
    // within the five-bit range of 0 to 31.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i % 8 < 3) // Keeps a base colour and its difference in range.
            blocks[i] = (blocks[i] & 0x5F) | 0x20;
    }
    // Sizes are big-endian 16-bit numbers: first the sides rounded up to whole blocks, then those
    // of the picture. With 16 they are the same.
    Bytes file{'P', 'K', 'M', ' ', '1', '0', 0, 0, 0, kSide, 0, kSide, 0, kSide, 0, kSide};
    file.insert(file.end(), blocks.begin(), blocks.end());

    Image image;
    ASSERT_TRUE(image.initWithImageData(file));
    EXPECT_EQ(largestDifference(image.getData(), decodedByDriver(GL_ETC1_RGB8_OES, blocks, 3)), 0);
}

TEST_F(TextureFormats, S3tcAgreesWithTheDriverButForRounding) {
    for (const auto& [alpha, format] : {std::pair{BlockAlpha::None, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT},
                                        {BlockAlpha::Explicit, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT},
                                        {BlockAlpha::Interpolated, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}}) {
        const Bytes blocks = noise(bytesPerBlock(alpha) * blockCount(kSide, kSide));
        Bytes texels(4 * kSide * kSide);
        ASSERT_TRUE(s3tcDecode(blocks, texels, kSide, kSide, alpha));
        // The driver's texels come with 0 in the fourth byte, so alpha is blanked here as well and
        // only the colours are compared.
        for (std::size_t i = 3; i < texels.size(); i += 4)
            texels[i] = 0;
        // Drivers may round the blended colours of a block differently, hence a tolerance instead
        // of equality.
        EXPECT_LE(largestDifference(texels, decodedByDriver(format, blocks, 4)), 12);
    }
}

TEST_F(TextureFormats, DdsAndTgaAgreeWithImageMagick) {
    const struct {
        const char* options;
        const char* file;
        int tolerance;
    } cases[] = {
        {"-define dds:compression=dxt5", "a.dds", 12}, {"-compress None", "b.tga", 0}, {"-compress RLE", "c.tga", 0}};
    for (const auto& [options, name, tolerance] : cases) {
        const Data file = convert(kPlasma + std::string(options), name);
        Image image;
        ASSERT_TRUE(image.initWithImageData(file)) << name;
        // Bit 0x20 of byte 17 says that the rows are stored from the top. The reader turns such
        // rows over so that the bottom one comes first, while ImageMagick writes the top one
        // first, so the expected picture has to be flipped.
        const bool flipped = image.getFileType() == Image::Format::TGA && (ByteSpan(file)[17] & 0x20) != 0;
        const Data expected = convert(name + std::string(flipped ? " -flip" : "") + " -depth 8", "out.rgba");
        // With several levels, the image's data may hold them all in one block. Only the first has
        // the size of ImageMagick's output.
        const MipmapInfo* first = image.getNumberOfMipmaps() > 0 ? image.getMipmaps() : nullptr;
        EXPECT_LE(largestDifference(first ? ByteSpan(first->address, first->len) : image.getData(), expected),
                  tolerance)
            << name;
    }
}

TEST_F(TextureFormats, PvrtcBlendsItsTwoColours) {
    // Every block is opaque red to blue; the first four texels of each run through the four weights.
    Bytes blocks;
    // The first byte, read from its low bits, gives the first row the weights 0, 1, 2 and 3. All
    // four blocks are alike, so blending the colours of neighbouring blocks changes nothing.
    for (int block = 0; block < 4; ++block)
        blocks.insert(blocks.end(), {0b11'10'01'00, 0, 0, 0, 0x00, 0xFC, 0x1F, 0x80});
    Image image;
    ASSERT_TRUE(image.initWithImageData(pvr2(0x19, 8, 8, blocks)));
    // The weights stand for 0, 3/8, 5/8 and 1 of the way from red to blue. For the second texel,
    // 255 * 5 / 8 gives a red of 159 and 255 * 3 / 8 a blue of 95.
    EXPECT_EQ(largestDifference(image.getData().first(16),
                                Bytes{255, 0, 0, 255, 159, 0, 95, 255, 95, 0, 159, 255, 0, 0, 255, 255}),
              0);

    // With two bits a texel, each bit chooses one or the other.
    ASSERT_TRUE(image.initWithImageData(pvr2(0x18, 16, 8, blocks)));
    // The same byte now holds single bits: 0, 0, 1 and so on from the low end. Skipping one texel,
    // the second is red and the third blue.
    EXPECT_EQ(largestDifference(image.getData().subspan(4, 8), Bytes{255, 0, 0, 255, 0, 0, 255, 255}), 0);
    // At two bits a texel, 32 by 8 takes exactly 64 bytes. Noise has no known picture, so only the
    // loading is checked, for a shape four times as wide as it is high.
    EXPECT_TRUE(image.initWithImageData(pvr2(0x18, 32, 8, noise(64))));
}

TEST_F(TextureFormats, ContainersGiveTheirLevelsAndRefuseAnyShortening) {
    // In the last case the header asks for 99 levels, but 8 by 4 shrinks to 1 by 1 in four. They
    // take 16 + 3 * 8 bytes, since even the smallest needs a whole block, and decode to 32, 8, 2
    // and 1 texels of four bytes.
    const struct {
        Bytes file;
        PixelFormat format;
        int levels;
        std::size_t dataBytes; ///< All levels in one block, or for PVR levels decoded here, the first.
    } cases[] = {
        {pvr2(0x13, 2, 2, noise(8 + 2)), PixelFormat::RGB565, 2, 8 + 2},
        {container(52, {{0, 0x03525650}, {8, 6}, {24, 16}, {28, 16}, {44, 2}}, noise(128 + 32)), PixelFormat::RGB888, 2,
         16 * 16 * 3},
        {container(128, {{0, 0x20534444}, {12, 4}, {16, 8}, {28, 99}, {84, 0x31545844}}, noise(16 + 3 * 8)),
         PixelFormat::RGBA8888, 4, (32 + 8 + 2 + 1) * 4},
    };
    // Tries every length short of the full file, from nothing to one byte missing, and each must
    // be refused. The same image then has to load the whole file, so a refusal must not spoil it
    // for later use.
    for (const auto& [file, format, levels, dataBytes] : cases) {
        Image image;
        for (std::size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(image.initWithImageData(Bytes(file.begin(), file.begin() + length))) << length;
        ASSERT_TRUE(image.initWithImageData(file));
        EXPECT_EQ(image.getRenderFormat(), format);
        EXPECT_EQ(image.getNumberOfMipmaps(), levels);
        EXPECT_EQ(image.getDataLen(), dataBytes);
    }

    // Four bytes stand between the header and the blocks, where this format keeps the size of a
    // level. Here they are noise, and the files are still expected to load.
    const auto ktx = [](std::uint32_t format) {
        return container(64, {{0, 0x58544BAB}, {28, format}, {36, 4}, {40, 4}}, noise(4 + 8));
    };
    Image atc;
    ASSERT_TRUE(atc.initWithImageData(ktx(0x8C92)));
    EXPECT_EQ(atc.getNumberOfMipmaps(), 1) << "a count of 0 is one level";
    Image dds;
    ASSERT_TRUE(dds.initWithImageData(container(128, {{0, 0x20534444}, {12, 4}, {16, 4}, {84, 0x31545844}}, noise(8))));
    EXPECT_EQ(dds.getNumberOfMipmaps(), 1) << "a count of 0 is one level";
    // A format that no decoder knows has blocks of no bytes, and gives a picture of nothing.
    Image unknown;
    ASSERT_TRUE(unknown.initWithImageData(ktx(0x1234)));
    EXPECT_EQ(unknown.getRenderFormat(), PixelFormat::RGBA8888);
    EXPECT_THAT(unknown.getData(), testing::Each(0));
}

TEST_F(TextureFormats, PvrHeadersSayHowTheirLevelsLieAndWhetherTheyArePremultiplied) {
    // The pixel format is a 64-bit number split over two words, the low half at 8 and the high
    // half at 12.
    const auto pvr3 = [](std::uint64_t format, std::uint32_t flags, std::uint32_t levels, const Bytes& data) {
        return container(52,
                         {{0, 0x03525650},
                          {4, flags},
                          {8, std::uint32_t(format)},
                          {12, std::uint32_t(format >> 32)},
                          {24, 2},
                          {28, 2},
                          {44, levels}},
                         data);
    };
    constexpr std::uint64_t kRgba8888 = 0x0808080861626772;
    // In version 3 files the header's flag decides and overrules the default in both directions.
    // Version 2 files follow the default that was set before loading.
    const struct {
        const char* name;
        Bytes file;
        bool premultipliedByDefault;
        std::optional<bool> premultiplied; ///< Nothing where the file is refused.
        int levels;
    } cases[] = {
        {"v3 flagged", pvr3(kRgba8888, 0x02, 1, noise(16)), false, true, 1},
        {"v3 unflagged", pvr3(kRgba8888, 0, 1, noise(16)), true, false, 1},
        {"v3 without levels", pvr3(kRgba8888, 0, 0, noise(16)), false, false, 0},
        {"v3 DXT1", pvr3(7, 0, 1, noise(8)), false, std::nullopt, 0},
        {"v2 with the default on", pvr2(0x12, 2, 2, noise(16 + 4)), true, true, 2},
        {"v2 with the default off", pvr2(0x12, 2, 2, noise(16 + 4)), false, false, 2},
    };
    for (const auto& [name, file, byDefault, premultiplied, levels] : cases) {
        SCOPED_TRACE(name);
        // The setting belongs to the class, not to one image, and has to be in place before the
        // file is read.
        Image::setPVRImagesHavePremultipliedAlpha(byDefault);
        Image image;
        ASSERT_EQ(image.initWithImageData(file), premultiplied.has_value());
        if (!premultiplied)
            continue;
        EXPECT_EQ(image.hasPremultipliedAlpha(), *premultiplied);
        EXPECT_EQ(image.getNumberOfMipmaps(), levels);
        // The first level is 2 * 2 * 4 = 16 bytes and a second adds 1 * 1 * 4 = 4. A header that
        // claims no levels still gives the 16 bytes of the picture.
        EXPECT_EQ(image.getDataLen(), 16u + (levels == 2 ? 4 : 0));
    }
    // Put back because the setting outlives this test.
    Image::setPVRImagesHavePremultipliedAlpha(false);

    // Levels decoded here each have a block of their own, and the image's data is the first.
    Image decoded;
    // Levels of 8, 4, 2 and 1 texels a side each take 32 bytes, because this format stores at
    // least two by two blocks of 8 bytes for a level.
    ASSERT_TRUE(decoded.initWithImageData(pvr2(0x19, 8, 8, noise(32 + 32 + 32 + 32))));
    ASSERT_EQ(decoded.getNumberOfMipmaps(), 4);
    EXPECT_EQ(decoded.getData().data(), decoded.getMipmaps()[0].address);
    EXPECT_EQ(decoded.getDataLen(), 8u * 8 * 4);
    EXPECT_EQ(decoded.getMipmaps()[3].len, 1 * 1 * 4);
}

TEST(BlockDecoders, GiveTheEdgesOfTheirPalettes) {
    Bytes texels(4 * 16);
    // Three-colour mode: the first colour is not greater than the second, and index 3 is transparent black; the
    // second row takes index 0, the first colour, opaque.
    ASSERT_TRUE(s3tcDecode(Bytes{0x00, 0x10, 0xFF, 0xFF, 0xFF, 0, 0, 0}, texels, 4, 4, BlockAlpha::None));
    EXPECT_EQ(Bytes(texels.begin(), texels.begin() + 4), (Bytes{0, 0, 0, 0}));
    // Byte 16 starts texel 4, the first of the second row. The colour word 0x1000 holds 2 in its
    // five red bits, which widens to 2 << 3 | 2 >> 2 = 16.
    EXPECT_EQ(Bytes(texels.begin() + 16, texels.begin() + 20), (Bytes{16, 0, 0, 255}));

    // Interpolated alpha from 255 and 0: index 7 (texel 0) is a seventh of the way, index 2 (texel 3) six sevenths.
    const Bytes alphas{255, 0, 0xFF, 0b010'1, 0, 0, 0, 0};
    Bytes dxt5 = alphas;
    dxt5.insert(dxt5.end(), 8, 0);
    ASSERT_TRUE(s3tcDecode(dxt5, texels, 4, 4, BlockAlpha::Interpolated));
    // A seventh of 255 is 36.4 and six sevenths are 218.6; both are cut down to whole numbers, not
    // rounded.
    EXPECT_EQ(texels[3], 36);
    EXPECT_EQ(texels[4 * 3 + 3], 218);

    // ETC1 in two bytes a texel is RGB565, low byte first.
    const Bytes etc{0x84, 0x2A, 0xF6, 0x12, 0x5A, 0x0F, 0x33, 0xC1};
    Bytes rgb(3 * 16);
    Bytes packed(2 * 16);
    ASSERT_EQ(etc1DecodeImage(etc, rgb, 4, 4, 3, 12), 0);
    ASSERT_EQ(etc1DecodeImage(etc, packed, 4, 4, 2, 8), 0);
    for (int i = 0; i < 16; ++i) {
        const int r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        // The first byte takes the lower three of green's six bits and all five of blue's. The
        // cast drops the upper green bits, which g >> 5 puts in the second byte. For r = 255, g =
        // 129 and b = 8 the bytes are 1 and 252.
        EXPECT_EQ(packed[2 * i], std::uint8_t((g >> 2) << 5 | b >> 3)) << i;
        EXPECT_EQ(packed[2 * i + 1], (r & 0xF8) | g >> 5) << i;
    }
    // Only two or three bytes a texel are accepted here; four are answered with -1.
    EXPECT_EQ(etc1DecodeImage(etc, rgb, 4, 4, 4, 16), -1);
}

TEST(AtcDecoder, TheModeBitChoosesThePalette) {
    Bytes texels(4 * 16);
    // The index byte runs through 0, 1, 2 and 3 from its low bits, so the first row shows the
    // whole palette in order.
    ASSERT_TRUE(atitcDecode(Bytes{0x1F, 0x80, 0x10, 0x00, 0b11'10'01'00, 0, 0, 0}, texels, 4, 4, BlockAlpha::None));
    texels.resize(16);
    // With the mode bit set, index 0 is transparent black, 2 and 3 are the stored colours 248 and
    // 128, and 1 is the first less a quarter of the second: 248 - 128 / 4 = 216.
    EXPECT_EQ(texels, (Bytes{0, 0, 0, 0, 216, 0, 0, 255, 248, 0, 0, 255, 128, 0, 0, 255}));
}

/// The record's pixels, and the record, go back to the C heap.
struct TgaRecord {
    explicit TgaRecord(const Bytes& file) : record(loadTgaFromBuffer(file.data(), static_cast<long>(file.size()))) {}
    // The loader may return no record, so that is checked before its pixels are reached. The
    // pixels go first because only the record knows where they are.
    ~TgaRecord() {
        if (record)
            std::free(record->imageData);
        std::free(record);
    }
    Bytes pixels() const {
        // Widened before multiplying, so that large sides cannot overflow an int. The depth is in
        // bits, hence the division by 8.
        const std::size_t size = std::size_t(record->width) * record->height * record->pixelDepth / 8;
        return record->imageData ? Bytes(record->imageData, record->imageData + size) : Bytes{};
    }
    ImageTGA* record;
};

// Shifting the type by 16 puts it in byte 2. The last word packs the height into its low 16 bits,
// the depth into byte 16 and the descriptor into byte 17, and overwrites the upper half of the
// width's word.
Bytes tga(std::uint32_t type, std::uint32_t width, std::uint32_t heightAndDepth, const Bytes& pixels) {
    return container(18, {{0, type << 16}, {12, width}, {14, heightAndDepth}}, pixels);
}

TEST(TgaReader, SaysWhyAFileDoesNotLoad) {
    using enum ImageTGA::Status;
    constexpr std::uint32_t kOneRowOf24Bits = 1 | 24 << 16;
    // A row of two pixels at 24 bits needs 6 bytes, so 5 are Truncated. A file of 17 bytes is one
    // short of the 18-byte header.
    const std::pair<Bytes, ImageTGA::Status> cases[] = {
        {tga(2, 2, kOneRowOf24Bits, Bytes(6)), Loaded},
        {tga(2, 2, kOneRowOf24Bits, Bytes(5)), Truncated},
        // Packets that end early leave the pixels after them unwritten.
        {tga(10, 3, kOneRowOf24Bits, {0x81, 1, 2, 3}), Loaded},
        {tga(1, 2, kOneRowOf24Bits, Bytes(6)), ColorMapped},
        {tga(11, 2, kOneRowOf24Bits, Bytes(6)), Unsupported},
        // Loads, but no format takes grey of 16 bits.
        {tga(3, 2, 1 | 16 << 16, Bytes(4)), Loaded},
        {tga(2, 0xFFFF, kOneRowOf24Bits, Bytes(6)), Unreadable},
        {Bytes(17), Unreadable},
    };
    for (const auto& [file, status] : cases) {
        EXPECT_EQ(TgaRecord(file).record->status, status);
        // Image accepts just what the reader loads, except for type 3, which appears here only as
        // 16-bit grey.
        EXPECT_EQ(Image().initWithImageData(file), status == Loaded && file[2] != 3) << int(file[2]);
    }
    EXPECT_EQ(loadTgaFromBuffer(nullptr, 18), nullptr);
    // Packet 0x81 repeats one pixel twice, with red and blue swapped from 1, 2, 3 to 3, 2, 1. The
    // third pixel was never written and is expected to read as zeros.
    EXPECT_EQ(TgaRecord(tga(10, 3, kOneRowOf24Bits, {0x81, 1, 2, 3})).pixels(), (Bytes{3, 2, 1, 3, 2, 1, 0, 0, 0}));
}

TEST(TgaReader, TurnsRowsAndSwapsRedAndBlue) {
    // Rows are handed out bottom first. The third case sets descriptor bit 0x20, so its two rows
    // change places, while the second keeps the file's order. Pixels of 16 and 8 bits keep their
    // bytes as they are.
    const struct {
        Bytes file;
        PixelFormat format;
        Bytes pixels;
    } cases[] = {
        {tga(2, 2, 1 | 24 << 16, {1, 2, 3, 4, 5, 6}), PixelFormat::RGB888, {3, 2, 1, 6, 5, 4}},
        {tga(2, 1, 2 | 24 << 16, {1, 2, 3, 4, 5, 6}), PixelFormat::RGB888, {3, 2, 1, 6, 5, 4}},
        {tga(2, 1, 2 | 24 << 16 | 0x20 << 24, {1, 2, 3, 4, 5, 6}), PixelFormat::RGB888, {6, 5, 4, 3, 2, 1}},
        {tga(10, 3, 1 | 32 << 16, {0x82, 1, 2, 3, 4}), PixelFormat::RGBA8888, {3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4}},
        {tga(2, 1, 1 | 16 << 16, {1, 2}), PixelFormat::RGB5A1, {1, 2}},
        {tga(3, 2, 1 | 8 << 16, {7, 9}), PixelFormat::I8, {7, 9}},
    };
    for (const auto& [file, format, pixels] : cases) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(file));
        EXPECT_EQ(image.getFileType(), Image::Format::TGA);
        EXPECT_EQ(image.getRenderFormat(), format);
        EXPECT_FALSE(image.hasPremultipliedAlpha());
        EXPECT_EQ(Bytes(image.getData().begin(), image.getData().end()), pixels);
    }
}

TEST(TgaReader, MakesNoRoomThatAPictureCouldNotHave) {
    // 16384 x 4096 at 248 bits would be 2 GB, and these packets are enough to fill it.
    const Bytes hostile = tga(10, 16384, 4096 | 248 << 16, Bytes(16'650'000));
    const TgaRecord record(hostile);
    // The size in the header is refused before memory is set aside for the pixels, although the
    // file brings more than 16 million bytes of data.
    EXPECT_EQ(record.record->status, ImageTGA::Status::Unreadable);
    EXPECT_EQ(record.record->imageData, nullptr);
    EXPECT_FALSE(Image().initWithImageData(hostile));
}

} // namespace
} // namespace rill
