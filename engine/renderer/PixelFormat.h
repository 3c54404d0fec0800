#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rill {

/// How pixels lie in memory. AUTO asks for a picture's own format.
enum class PixelFormat {
    NONE = -1,
    AUTO,
    BGRA8888,
    RGBA8888,
    RGB888,
    RGB565,
    A8,
    I8,
    AI88,
    RGBA4444,
    RGB5A1,
    PVRTC4,
    PVRTC4A,
    PVRTC2,
    PVRTC2A,
    ETC,
    S3TC_DXT1,
    S3TC_DXT3,
    S3TC_DXT5,
    ATC_RGB,
    ATC_EXPLICIT_ALPHA,
    ATC_INTERPOLATED_ALPHA,
};

/// What GL must be told about a pixel format. `bpp` is in bits.
struct PixelFormatInfo {
    std::uint32_t internalFormat = 0;
    std::uint32_t format = 0;
    std::uint32_t type = 0;
    int bpp = 0;
    bool compressed = false;
    bool alpha = false;
};

/// One mipmap level: where its first byte lies and how many bytes it has.
struct MipmapInfo {
    unsigned char* address = nullptr;
    int len = 0;
};

/// Null for a format that cannot be uploaded.
const PixelFormatInfo* findPixelFormatInfo(PixelFormat format);

/// Converts pixels from I8, AI88, RGB888 or RGBA8888 to another uncompressed format. Nothing when the two formats are
/// the same or there is no such conversion: the pixels are then to be used as they are.
std::optional<std::vector<std::uint8_t>> convertDataToFormat(std::span<const std::uint8_t> pixels, PixelFormat source,
                                                             PixelFormat wanted);

} // namespace rill
