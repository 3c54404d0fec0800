#pragma once

#include <cstdint>

namespace rill {

/// What a Truevision TGA file holds. The record and its pixels lie on the C heap: whoever loads a record frees it,
/// and its pixels too unless an image has taken them over. Colours of three or four bytes begin with red.
struct ImageTGA {
    enum class Status : std::int32_t { Loaded = 0, Truncated = 2, ColorMapped = 3, Unreadable = 4, Unsupported = 5 };
    enum class Type : std::uint8_t { ColorMapped = 1, TrueColor = 2, Grey = 3, RunLengthTrueColor = 10 };

    Status status;
    Type type;
    std::uint8_t pixelDepth; ///< In bits.
    std::int16_t width;
    std::int16_t height;
    unsigned char* imageData; ///< width x height x pixelDepth / 8 bytes.
    std::int32_t flipped;     ///< 1 while the rows are still to be reversed.
};

/// Null for null bytes; otherwise a record whose status says whether its pixels loaded. TGA has no signature, so any
/// bytes at all may come here.
ImageTGA* loadTgaFromBuffer(const unsigned char* buffer, long bufSize);
/// Reads the type, the size, the depth and the order of the rows.
bool loadTgaHeader(const unsigned char* buffer, long bufSize, ImageTGA* info);
/// Copies the stored pixels of an uncompressed image, red first.
bool loadTgaImageData(const unsigned char* buffer, long bufSize, ImageTGA* info);
/// Reverses the order of the rows; the status becomes Unreadable when there is no room for a row.
void flipTgaImage(ImageTGA* info);

} // namespace rill
