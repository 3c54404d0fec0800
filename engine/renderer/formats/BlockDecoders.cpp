/*
 * Unpacks S3TC, ATC and ETC1 textures in software, one block of 4 by 4 texels at a time. Each
 * public function checks the spans or leads to a check, then forEachTexel turns each block into a
 * tile and stores the texels that fall inside the picture. S3TC and ATC share decodePaletted and
 * differ only in how they build a block's four colours. ETC1 computes each texel from a base
 * colour and a brightness step.
 */
#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>

namespace rill {

namespace {

using Texel = std::array<int, 4>;
using Tile = std::array<Texel, 16>; ///< Row by row.
using Palette = std::array<Texel, 4>;

/// Decodes the blocks in reading order and hands on the texels that lie inside the picture.
template <class Decode, class Store>
void forEachTexel(ByteSpan blocks, std::size_t blockBytes, int width, int height, Decode decode, Store store) {
    // Nothing here checks the span, so callers must first make sure that it holds every block. A
    // picture 5 wide takes two blocks a row, and the second gives only the column at x = 4.
    for (int top = 0; top < height; top += 4) {
        for (int left = 0; left < width; left += 4, blocks = blocks.subspan(blockBytes)) {
            const Tile tile = decode(blocks.first(blockBytes));
            for (int y = 0; y < std::min(4, height - top); ++y) {
                for (int x = 0; x < std::min(4, width - left); ++x)
                    store(left + x, top + y, tile[4 * y + x]);
            }
        }
    }
}

// S3TC and ATC.

Texel widen565(int high, int green, int low) {
    // Green repeats its top bits below, so 63 becomes 255. The other two are only shifted, so 31
    // becomes 248.
    return {high << 3, green << 2 | green >> 4, low << 3, 255};
}

Texel widen565(int word) {
    return widen565(bitField(word, 11, 5), bitField(word, 5, 6), bitField(word, 0, 5));
}

/// Two thirds of `near` and one of `far`, without a division.
Texel twoThirds(const Texel& near, const Texel& far) {
    // 21 / 64 stands in for a third and rounds slightly low: 248 and 0 give 496 * 21 >> 6 = 162.
    const auto channel = [&](int i) { return (2 * near[i] + far[i]) * 21 >> 6; };
    return {channel(0), channel(1), channel(2), 255};
}

Palette s3tcPalette(int first, int second, BlockAlpha alpha) {
    const Texel a = widen565(first);
    const Texel b = widen565(second);
    // The order of the two colours picks the mode. Only a block without separate alpha can have
    // the other one: a midpoint and a transparent black.
    if (first > second || alpha != BlockAlpha::None)
        return {a, b, twoThirds(a, b), twoThirds(b, a)};
    return {a, b, Texel{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2, 255}, Texel{}};
}

Palette atcPalette(int first, int second, BlockAlpha) {
    // The first colour has five bits of green, because its top bit selects the palette; the second
    // is a full 5-6-5 word.
    const int green = bitField(first, 5, 5);
    const Texel a{bitField(first, 0, 5) << 3, green << 3 | green >> 2, bitField(first, 10, 5) << 3, 255};
    Texel b = widen565(second);
    // Puts the low field first, as in `a`, so that the blends below mix matching channels.
    std::swap(b[0], b[2]);
    if (bitField(first, 15, 1) == 0)
        return {a, twoThirds(a, b), twoThirds(b, a), b};
    const auto lessAQuarter = [&](int i) { return std::max(0, a[i] - b[i] / 4); };
    return {Texel{}, Texel{lessAQuarter(0), lessAQuarter(1), lessAQuarter(2), 255}, a, b};
}

int interpolatedAlpha(int first, int second, int index) {
    if (index < 2)
        return index == 0 ? first : second;
    // With 200 and 60, index 2 gives (6 * 200 + 1 * 60) / 7 = 180. When the first is not the
    // greater, there are only five steps, and indices 6 and 7 mean 0 and 255.
    const int steps = first > second ? 7 : 5;
    if (index > steps)
        return index == 6 ? 0 : 255;
    return ((steps + 1 - index) * first + (index - 1) * second) / steps;
}

bool decodePaletted(ByteSpan blocks, TexelBytes output, int width, int height, BlockAlpha alpha,
                    Palette (*makePalette)(int, int, BlockAlpha)) {
    const std::size_t blockBytes = bytesPerBlock(alpha);
    if (blocks.size() < blockCount(width, height) * blockBytes || output.size() < std::size_t{4} * width * height)
        return false;

    const auto decode = [&](ByteSpan block) {
        // The colours fill the last eight bytes. In an 8-byte block the alpha read below covers
        // the same bytes, and its value goes unused.
        const std::uint64_t colors = readLittleEndian(block, blockBytes - 8, 8);
        const std::uint64_t alphas = readLittleEndian(block, 0, 8);
        const Palette palette = makePalette(bitField(colors, 0, 16), bitField(colors, 16, 16), alpha);
        Tile tile;
        for (int i = 0; i < 16; ++i) {
            tile[i] = palette[bitField(colors, 32 + 2 * i, 2)];
            // Multiplying by 17 spreads four bits over the full range: 15 becomes 255.
            if (alpha == BlockAlpha::Explicit)
                tile[i][3] = bitField(alphas, 4 * i, 4) * 17;
            else if (alpha == BlockAlpha::Interpolated)
                tile[i][3] = interpolatedAlpha(block[0], block[1], bitField(alphas, 16 + 3 * i, 3));
        }
        return tile;
    };
    forEachTexel(blocks, blockBytes, width, height, decode, [&](int x, int y, const Texel& texel) {
        std::ranges::copy(texel, &output[4 * (static_cast<std::size_t>(y) * width + x)]);
    });
    return true;
}

// ETC1: each half of a block has a base colour, which every texel brightens or darkens by one of two steps.

Tile decodeEtc1Block(ByteSpan block) {
    constexpr int kSteps[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
    const bool differential = block[3] & 2;
    const bool stacked = block[3] & 1;

    const auto base = [&](int half, int channel) {
        const int byte = block[channel];
        if (!differential)
            return bitField(byte, half == 0 ? 4 : 0, 4) * 17;
        // Reads three bits as a signed number from -4 to 3: 7 becomes (7 ^ 4) - 4 = -1.
        const int difference = (bitField(byte, 0, 3) ^ 4) - 4;
        // Only the second half adds the difference, and the sum wraps within five bits.
        const int value = (bitField(byte, 3, 5) + half * difference) & 31;
        return value << 3 | value >> 2;
    };

    Tile tile;
    for (int i = 0; i < 16; ++i) { // Column by column.
        const int x = i / 4;
        const int y = i % 4;
        // Stacked halves lie one above the other, otherwise side by side.
        const int half = (stacked ? y : x) / 2;
        // The block's last two bytes choose the smaller or larger step, and the two before them
        // its sign.
        const int step = kSteps[bitField(block[3], half == 0 ? 5 : 2, 3)][bitField(block[6] << 8 | block[7], i, 1)];
        const bool darker = bitField(block[4] << 8 | block[5], i, 1);
        for (int channel = 0; channel < 3; ++channel)
            tile[4 * y + x][channel] = std::clamp(base(half, channel) + (darker ? -step : step), 0, 255);
    }
    return tile;
}

} // namespace

bool s3tcDecode(ByteSpan blocks, TexelBytes output, int width, int height, BlockAlpha alpha) {
    return decodePaletted(blocks, output, width, height, alpha, s3tcPalette);
}

bool atitcDecode(ByteSpan blocks, TexelBytes output, int width, int height, BlockAlpha alpha) {
    return decodePaletted(blocks, output, width, height, alpha, atcPalette);
}

// The last row needs no padding: 5 by 2 texels of 3 bytes with a stride of 16 need 16 + 15 = 31
// bytes.
int etc1DecodeImage(ByteSpan blocks, TexelBytes output, int width, int height, int pixelSize, std::size_t stride) {
    if (pixelSize != 2 && pixelSize != 3)
        return -1;
    // Blocks or rows that the spans cannot hold are refused rather than read or written past their ends.
    if (blocks.size() < blockCount(width, height) * 8 ||
        output.size() < stride * (height - 1) + static_cast<std::size_t>(pixelSize) * width)
        return -1;
    forEachTexel(blocks, 8, width, height, decodeEtc1Block, [&](int x, int y, const Texel& texel) {
        const int packed = (texel[0] >> 3) << 11 | (texel[1] >> 2) << 5 | texel[2] >> 3;
        // RGB565 is stored low byte first: pure red packs to 63488 and is written as 0, 248.
        const Texel bytes = pixelSize == 3 ? texel : Texel{packed & 255, packed >> 8};
        std::copy_n(bytes.begin(), pixelSize, &output[stride * y + static_cast<std::size_t>(pixelSize) * x]);
    });
    return 0;
}

} // namespace rill
