/*
 * Turns the bytes of a TGA picture into a bitmap whose colours of three or four bytes begin with
 * red. The header is checked against the file's length before the bitmap is allocated; then the
 * pixels are copied, or their packets expanded, straight into it. Swapping channels and reversing
 * rows come last and work in place. Broken packets are found only after the allocation, so on
 * false the bitmap may be partly filled.
 */
#include "engine/renderer/Image.h"
#include "engine/renderer/ImageCodecs.h"
#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>

namespace rill::codecs {

namespace {

constexpr std::size_t kHeaderBytes = 18;
constexpr std::size_t kLongestPacket = 128;

enum ImageType { kTrueColor = 2, kGrey = 3, kRunLengthTrueColor = 10 };

PixelFormat formatOf(int type, int depth) {
    using enum PixelFormat;
    if (type == kTrueColor || type == kRunLengthTrueColor)
        return depth == 32 ? RGBA8888 : depth == 24 ? RGB888 : depth == 16 ? RGB5A1 : NONE;
    return type == kGrey && depth == 8 ? I8 : NONE;
}

/// A packet is a count, and then either one pixel to repeat or that many to copy.
bool unpackRuns(ByteSpan packets, std::size_t pixelBytes, TexelBytes output) {
    while (!output.empty()) {
        if (packets.empty())
            return false;
        // The last packet is cut to the room left. With 3-byte pixels, 0x82 writes 9 bytes from 3
        // stored ones, while 0x02 copies 9.
        const std::size_t bytes = std::min((bitField(packets[0], 0, 7) + 1) * pixelBytes, output.size());
        const std::size_t stored = bitField(packets[0], 7, 1) ? pixelBytes : bytes;
        // Equality fails too, since the count byte comes before the stored ones.
        if (packets.size() <= stored)
            return false;
        for (std::size_t i = 0; i < bytes; ++i)
            output[i] = packets[1 + i % stored];
        output = output.subspan(bytes);
        packets = packets.subspan(1 + stored);
    }
    return true;
}

void flipTgaImage(Bitmap& bitmap) {
    const auto row = [&](int y) { return std::span(bitmap.data).subspan(y * bitmap.rowBytes(), bitmap.rowBytes()); };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::ranges::swap_ranges(row(y), row(bitmap.height - 1 - y));
}

} // namespace

bool decodeTga(ByteSpan file, Bitmap& bitmap) {
    if (file.size() < kHeaderBytes)
        return false;
    const int type = file[2];
    const auto width = readLittleEndian(file, 12, 2);
    const auto height = readLittleEndian(file, 14, 2);
    const std::size_t pixelBytes = file[16] / 8;
    const PixelFormat format = formatOf(type, file[16]);
    // A name length that runs past the end leaves no pixels instead of an invalid subspan.
    const ByteSpan pixels = file.subspan(std::min(kHeaderBytes + file[0], file.size())); // Past the picture's name.

    // Any bytes at all end up here, so nothing is allocated that they could not fill.
    const std::size_t room = pixels.size() * (type == kRunLengthTrueColor ? kLongestPacket : 1);
    if (format == PixelFormat::NONE || room < width * height * pixelBytes || !bitmap.allocate(width, height, format))
        return false;
    if (type != kRunLengthTrueColor)
        std::copy_n(pixels.begin(), bitmap.data.size(), bitmap.data.begin());
    else if (!unpackRuns(pixels, pixelBytes, bitmap.data))
        return false;

    // Pixels of one or two bytes have no whole-byte channels to swap.
    for (std::size_t i = 0; pixelBytes >= 3 && i < bitmap.data.size(); i += pixelBytes)
        std::swap(bitmap.data[i], bitmap.data[i + 2]);
    if (bitField(file[17], 5, 1))
        flipTgaImage(bitmap);
    return true;
}

} // namespace rill::codecs
