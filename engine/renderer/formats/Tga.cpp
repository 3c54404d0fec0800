#include "engine/renderer/formats/Tga.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/formats/BlockDecoders.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace rill {
namespace {

using Status = ImageTGA::Status;
using Type = ImageTGA::Type;

constexpr long kHeaderBytes = 18;

std::size_t pixelBytesOf(const ImageTGA& record) {
    return record.pixelDepth / 8;
}

std::size_t rowBytesOf(const ImageTGA& record) {
    return static_cast<std::size_t>(record.width) * pixelBytesOf(record);
}

/// Where the pixels begin: after the picture's name, which most files leave empty. Read from the end of the header
/// whatever the name, a file that has one would have every pixel shifted.
long pixelsStart(const unsigned char* buffer) {
    return kHeaderBytes + buffer[0];
}

void swapRedAndBlue(unsigned char* pixels, std::size_t size, std::size_t pixelBytes) {
    for (std::size_t i = 0; pixelBytes >= 3 && i + pixelBytes <= size; i += pixelBytes)
        std::swap(pixels[i], pixels[i + 2]);
}

/// A packet is a count, and then either one pixel to repeat or that many to copy. Where the packets end early, the
/// pixels after them are left as they were.
void loadRunLengthData(const unsigned char* buffer, long bufSize, ImageTGA& record) {
    const std::size_t pixelBytes = pixelBytesOf(record);
    const std::size_t total = static_cast<std::size_t>(record.width) * record.height;
    std::size_t offset = std::min<std::size_t>(pixelsStart(buffer), bufSize);
    unsigned char* out = record.imageData;
    unsigned char pixel[32]{}; // The deepest pixel, 255 bits, takes 31 bytes.
    for (std::size_t done = 0; done < total;) {
        if (offset >= static_cast<std::size_t>(bufSize))
            return;
        const unsigned char header = buffer[offset++];
        const bool run = (header & 0x80) != 0;
        const std::size_t count = std::min<std::size_t>((header & 0x7F) + 1, total - done);
        for (std::size_t i = 0; i < count; ++i, ++done, out += pixelBytes) {
            if (!run || i == 0) {
                if (bufSize - offset < pixelBytes)
                    return;
                std::memcpy(pixel, buffer + offset, pixelBytes);
                offset += pixelBytes;
                if (pixelBytes >= 3)
                    std::swap(pixel[0], pixel[2]);
            }
            std::memcpy(out, pixel, pixelBytes);
        }
    }
}

} // namespace

bool loadTgaHeader(const unsigned char* buffer, long bufSize, ImageTGA* info) {
    if (bufSize <= 2)
        return false;
    info->type = Type{buffer[2]};
    if (bufSize <= 16)
        return false;
    info->width = static_cast<std::int16_t>(readLittleEndian({buffer, 14}, 12, 2));
    info->height = static_cast<std::int16_t>(readLittleEndian({buffer, 16}, 14, 2));
    info->pixelDepth = buffer[16];
    if (bufSize <= 17)
        return false;
    info->flipped = (buffer[17] & 0x20) != 0 ? 1 : 0;
    return true;
}

bool loadTgaImageData(const unsigned char* buffer, long bufSize, ImageTGA* info) {
    const std::size_t size = rowBytesOf(*info) * info->height;
    const long start = pixelsStart(buffer);
    if (bufSize < start || static_cast<std::size_t>(bufSize - start) < size)
        return false;
    std::memcpy(info->imageData, buffer + start, size);
    swapRedAndBlue(info->imageData, size, pixelBytesOf(*info));
    return true;
}

void flipTgaImage(ImageTGA* info) {
    const std::size_t rowBytes = rowBytesOf(*info);
    auto* row = static_cast<unsigned char*>(std::malloc(rowBytes > 0 ? rowBytes : 1));
    if (!row) {
        info->status = Status::Unreadable;
        return;
    }
    const auto rowAt = [&](int y) { return info->imageData + y * rowBytes; };
    for (int y = 0; y < info->height / 2; ++y) {
        std::memcpy(row, rowAt(y), rowBytes);
        std::memcpy(rowAt(y), rowAt(info->height - 1 - y), rowBytes);
        std::memcpy(rowAt(info->height - 1 - y), row, rowBytes);
    }
    std::free(row);
    info->flipped = 0;
}

ImageTGA* loadTgaFromBuffer(const unsigned char* buffer, long bufSize) {
    if (!buffer)
        return nullptr;
    auto* info = static_cast<ImageTGA*>(std::calloc(1, sizeof(ImageTGA)));
    if (!info)
        return nullptr;
    if (!loadTgaHeader(buffer, bufSize, info)) {
        info->status = Status::Unreadable;
        return info;
    }
    if (info->type != Type::TrueColor && info->type != Type::Grey && info->type != Type::RunLengthTrueColor) {
        info->status = info->type == Type::ColorMapped ? Status::ColorMapped : Status::Unsupported;
        return info;
    }
    // A file may claim any size and depth, and asks for no more room than a picture of four bytes a pixel may have.
    // Zeroed, so that pixels that the packets do not reach show nothing rather than what the memory held.
    const std::size_t size = rowBytesOf(*info) * std::max<int>(info->height, 0);
    if (info->width <= 0 || info->height <= 0 || size > Bitmap::kMaxPixels * 4 ||
        !(info->imageData = static_cast<unsigned char*>(std::calloc(size > 0 ? size : 1, 1)))) {
        info->status = Status::Unreadable;
        return info;
    }
    if (info->type == Type::RunLengthTrueColor) {
        loadRunLengthData(buffer, bufSize, *info);
    } else if (!loadTgaImageData(buffer, bufSize, info)) {
        info->status = Status::Truncated;
        return info;
    }
    info->status = Status::Loaded;
    if (info->flipped)
        flipTgaImage(info);
    return info;
}

bool Image::initWithTGAData(ImageTGA* record) {
    if (!record)
        return false;
    using enum PixelFormat;
    const int depth = record->pixelDepth;
    PixelFormat format = NONE;
    if (record->type == Type::TrueColor || record->type == Type::RunLengthTrueColor)
        format = depth == 32 ? RGBA8888 : depth == 24 ? RGB888 : depth == 16 ? RGB5A1 : NONE;
    else if (record->type == Type::Grey)
        format = depth == 8 ? I8 : NONE;
    if (format == NONE) {
        std::free(std::exchange(record->imageData, nullptr));
        freeData();
        return false;
    }
    freeData();
    renderFormat_ = format;
    width_ = record->width;
    height_ = record->height;
    data_ = std::exchange(record->imageData, nullptr);
    dataLen_ = width_ * height_ * depth / 8;
    fileType_ = Format::TGA;
    hasPremultipliedAlpha_ = false;
    return true;
}

} // namespace rill
