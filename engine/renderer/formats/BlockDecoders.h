#pragma once

#include "engine/core/Data.h"

#include <array>
#include <cstdint>
#include <span>

/// Software decoders for block-compressed textures. Each writes `width` by `height` texels, top row first, and fails
/// without reading or writing anything where either span is too short.
namespace rill {

using TexelBytes = std::span<std::uint8_t>;

/// How an S3TC or ATC block carries its alpha. The numbers are those of DXT1, DXT3 and DXT5.
enum class BlockAlpha { None = 1, Explicit = 3, Interpolated = 5 };

constexpr std::size_t blockCount(int width, int height) {
    return static_cast<std::size_t>((width + 3) / 4) * ((height + 3) / 4);
}

constexpr std::size_t bytesPerBlock(BlockAlpha alpha) {
    return alpha == BlockAlpha::None ? 8 : 16;
}

/// To RGBA8888.
bool s3tcDecode(ByteSpan blocks, TexelBytes output, int width, int height, BlockAlpha alpha);

/// To four bytes a texel: the low field of a colour, green, the high field, alpha.
bool atitcDecode(ByteSpan blocks, TexelBytes output, int width, int height, BlockAlpha alpha);

/// To RGB888 where `pixelSize` is 3, and to RGB565 where it is 2, each row `stride` bytes after the last. 0 when
/// decoded, -1 otherwise.
int etc1DecodeImage(ByteSpan blocks, TexelBytes output, int width, int height, int pixelSize, std::size_t stride);

/// A PKM header holds, big-endian, the format 0 and the size rounded up to whole blocks before the true size.
bool etc1IsValidPkm(ByteSpan header);

/// To RGBA8888. The sides are powers of two.
bool pvrtcDecompress(ByteSpan blocks, int width, int height, TexelBytes output, bool twoBitMode);

/// An unsigned number of `count` bytes, least significant first.
constexpr std::uint64_t readLittleEndian(ByteSpan bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    while (count-- > 0)
        value = value << 8 | bytes[offset + count];
    return value;
}

constexpr int bitField(std::uint64_t word, int lowestBit, int width) {
    return static_cast<int>(word >> lowestBit & ((1u << width) - 1));
}

} // namespace rill
