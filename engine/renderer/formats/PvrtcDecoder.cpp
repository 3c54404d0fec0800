#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>
#include <bit>

namespace rill {

namespace {

/// Five bits for each colour and four for alpha.
using Color = std::array<int, 4>;

/// How much of the second colour a texel takes, in eighths.
constexpr int kWeights[] = {0, 3, 5, 8};

int widenToFive(int value, int bits) {
    return value << (5 - bits) | value >> (2 * bits - 5);
}

/// The first colour of a block gives its lowest bit to the block's mode.
Color unpackColor(int word, bool first) {
    const int lost = first ? 1 : 0;
    const auto field = [word](int lowest, int bits) { return widenToFive(bitField(word, lowest, bits), bits); };
    if (bitField(word, 15, 1))
        return {field(10, 5), field(5, 5), field(lost, 5 - lost), 15};
    return {field(8, 4), field(4, 4), field(lost, 4 - lost), bitField(word, 12, 3) << 1};
}

/// Two pictures with one colour for each block, blown up smoothly, and for each texel a blend between them. The whole
/// wraps round at its edges.
class PvrtcImage {
public:
    PvrtcImage(ByteSpan blocks, int width, int height, bool twoBit)
        : blocks_(blocks),
          twoBit_(twoBit),
          blockWidth_(twoBit ? 8 : 4),
          columns_(std::max(width / blockWidth_, 2)),
          rows_(std::max(height / kBlockHeight, 2)) {}

    bool isWhole() const {
        return std::has_single_bit(static_cast<unsigned>(columns_)) &&
               std::has_single_bit(static_cast<unsigned>(rows_)) && blocks_.size() >= std::size_t{8} * columns_ * rows_;
    }

    void decode(int x, int y, std::uint8_t* rgba) const {
        const Color first = blendedColor(x, y, true);
        const Color second = blendedColor(x, y, false);
        const auto [weight, punchedOut] = twoBit_ ? Blend{twoBitWeight(x, y)} : fourBitBlend(x, y);
        for (int i = 0; i < 4; ++i)
            rgba[i] = static_cast<std::uint8_t>((first[i] * (8 - weight) + second[i] * weight) / 8);
        if (punchedOut)
            rgba[3] = 0;
    }

private:
    static constexpr int kBlockHeight = 4;

    struct Blend {
        int weight;
        bool punchedOut = false;
    };

    /// Blocks lie in Morton order as far as the shorter side reaches, the row's bit lowest.
    std::uint64_t block(int column, int row) const {
        column &= columns_ - 1;
        row &= rows_ - 1;
        std::size_t index = 0;
        int bit = 0;
        for (; 1 << bit < std::min(columns_, rows_); ++bit)
            index |= static_cast<std::size_t>(bitField(row, bit, 1) | bitField(column, bit, 1) << 1) << 2 * bit;
        index |= static_cast<std::size_t>((column | row) >> bit) << 2 * bit;
        return readLittleEndian(blocks_, 8 * index, 8);
    }

    /// A block's colours belong to its middle. The result has eight bits a channel.
    Color blendedColor(int x, int y, bool first) const {
        x += blockWidth_ / 2;
        y += kBlockHeight / 2;
        const int across[] = {blockWidth_ - x % blockWidth_, x % blockWidth_};
        const int down[] = {kBlockHeight - y % kBlockHeight, y % kBlockHeight};
        Color sum{};
        for (int corner = 0; corner < 4; ++corner) {
            const auto word = block(x / blockWidth_ - 1 + corner % 2, y / kBlockHeight - 1 + corner / 2);
            const Color color = unpackColor(bitField(word, first ? 32 : 48, 16), first);
            for (int i = 0; i < 4; ++i)
                sum[i] += color[i] * across[corner % 2] * down[corner / 2];
        }
        const int shift = twoBit_ ? 1 : 0; // The weights add up to 16, or to 32.
        const auto widen = [&](int i) { return (sum[i] >> (1 + shift)) + (sum[i] >> (6 + shift)); };
        return {widen(0), widen(1), widen(2), (sum[3] >> shift) + (sum[3] >> (4 + shift))};
    }

    Blend fourBitBlend(int x, int y) const {
        const auto word = block(x / 4, y / kBlockHeight);
        const int code = bitField(word, 2 * (y % kBlockHeight * 4 + x % 4), 2);
        if (bitField(word, 32, 1) && (code == 1 || code == 2))
            return {4, code == 2};
        return {kWeights[code]};
    }

    /// A block stores either one bit for every texel, or two for every other one. In the second case the lowest bit
    /// says whether the gaps are filled along one axis only, and bit 20 then says along which.
    int twoBitWeight(int x, int y) const {
        x &= columns_ * 8 - 1;
        y &= rows_ * kBlockHeight - 1;
        const auto word = block(x / 8, y / kBlockHeight);
        const int position = y % kBlockHeight * 8 + x % 8;
        if (!bitField(word, 32, 1))
            return 8 * bitField(word, position, 1);

        const bool oneAxis = bitField(word, 0, 1);
        if ((x + y) % 2 == 0) {
            const int bit = position & ~1;
            return bit == 0 || (bit == 20 && oneAxis) ? 8 * bitField(word, bit + 1, 1)
                                                      : kWeights[bitField(word, bit, 2)];
        }
        const int sideways = twoBitWeight(x - 1, y) + twoBitWeight(x + 1, y);
        const int upright = twoBitWeight(x, y - 1) + twoBitWeight(x, y + 1);
        if (!oneAxis)
            return (sideways + upright + 2) / 4;
        return ((bitField(word, 20, 1) ? upright : sideways) + 1) / 2;
    }

    ByteSpan blocks_;
    bool twoBit_;
    int blockWidth_;
    int columns_;
    int rows_;
};

} // namespace

bool pvrtcDecompress(ByteSpan blocks, int width, int height, TexelBytes output, bool twoBitMode) {
    const PvrtcImage image(blocks, width, height, twoBitMode);
    if (!image.isWhole() || output.size() < std::size_t{4} * width * height)
        return false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.decode(x, y, &output[4 * (static_cast<std::size_t>(y) * width + x)]);
    }
    return true;
}

} // namespace rill
