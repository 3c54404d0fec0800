#include "engine/renderer/formats/Tga.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>

namespace rill {
namespace {

using Status = ImageTGA::Status;
using Type = ImageTGA::Type;

constexpr std::size_t kHeaderBytes = 18;
constexpr std::size_t kLongestPacket = 128;

std::size_t rowBytesOf(const ImageTGA& record) {
    return static_cast<std::size_t>(record.width) * (record.pixelDepth / 8);
}

PixelFormat formatOf(const ImageTGA& record) {
    using enum PixelFormat;
    const int depth = record.pixelDepth;
    if (record.type == Type::Grey)
        return depth == 8 ? I8 : NONE;
    return depth == 32 ? RGBA8888 : depth == 24 ? RGB888 : depth == 16 ? RGB5A1 : NONE;
}

Status loadTgaHeader(ByteSpan file, ImageTGA& record) {
    if (file.size() < kHeaderBytes)
        return Status::BadHeader;
    record.type = Type{file[2]};
    record.width = static_cast<int>(readLittleEndian(file, 12, 2));
    record.height = static_cast<int>(readLittleEndian(file, 14, 2));
    record.pixelDepth = file[16];
    record.flipped = bitField(file[17], 5, 1) != 0;
    if (record.type == Type::ColorMapped)
        return Status::ColorMapped;
    if (record.type != Type::TrueColor && record.type != Type::Grey && record.type != Type::RunLengthTrueColor)
        return Status::Unsupported;
    // A depth that no pixel format takes would be refused only after its pixels had filled their block, which
    // at 248 bits a pixel may be gigabytes.
    if (formatOf(record) == PixelFormat::NONE)
        return Status::Unsupported;
    return Bitmap::isValidSize(record.width, record.height) ? Status::Loaded : Status::BadHeader;
}

/// A packet is a count, and then either one pixel to repeat or that many to copy. Packets that end before the
/// picture does leave it short, as too few stored pixels do, and it is refused rather than shown half blank.
bool unpackRuns(ByteSpan packets, std::size_t pixelBytes, TexelBytes output) {
    while (!output.empty()) {
        if (packets.empty())
            return false;
        const std::size_t bytes = std::min((bitField(packets[0], 0, 7) + 1) * pixelBytes, output.size());
        const std::size_t stored = bitField(packets[0], 7, 1) ? pixelBytes : bytes;
        if (packets.size() <= stored)
            return false;
        for (std::size_t i = 0; i < bytes; ++i)
            output[i] = packets[1 + i % stored];
        output = output.subspan(bytes);
        packets = packets.subspan(1 + stored);
    }
    return true;
}

Status loadTgaImageData(ByteSpan file, ImageTGA& record) {
    // The pixels follow the picture's name, which most files leave empty; read from where the name begins, a name
    // would shift every pixel.
    const ByteSpan stored = file.subspan(std::min(kHeaderBytes + file[0], file.size()));
    const bool packed = record.type == Type::RunLengthTrueColor;
    const std::size_t pixelBytes = record.pixelDepth / 8;
    const std::size_t size = rowBytesOf(record) * record.height;
    if (stored.size() * (packed ? kLongestPacket : 1) < size)
        return Status::Truncated;

    auto& pixels = record.imageData;
    pixels.resize(size);
    if (!packed)
        std::copy_n(stored.begin(), size, pixels.begin());
    else if (!unpackRuns(stored, pixelBytes, pixels))
        return Status::Truncated;
    for (std::size_t i = 0; pixelBytes >= 3 && i < size; i += pixelBytes)
        std::swap(pixels[i], pixels[i + 2]);
    return Status::Loaded;
}

void flipTgaImage(ImageTGA& record) {
    const std::size_t rowBytes = rowBytesOf(record);
    const auto row = [&](int y) { return std::span(record.imageData).subspan(y * rowBytes, rowBytes); };
    for (int y = 0; y < record.height / 2; ++y)
        std::ranges::swap_ranges(row(y), row(record.height - 1 - y));
    record.flipped = false;
}

} // namespace

ImageTGA loadTgaFromBuffer(ByteSpan file) {
    ImageTGA record;
    record.status = loadTgaHeader(file, record);
    if (record.status == Status::Loaded)
        record.status = loadTgaImageData(file, record);
    if (record.status == Status::Loaded && record.flipped)
        flipTgaImage(record);
    return record;
}

bool Image::initWithTGAData(ImageTGA record) {
    const PixelFormat format = formatOf(record);
    if (record.status != Status::Loaded || format == PixelFormat::NONE)
        return false;
    return adopt(
        Bitmap{.data = std::move(record.imageData), .width = record.width, .height = record.height, .format = format},
        Format::TGA);
}

} // namespace rill
