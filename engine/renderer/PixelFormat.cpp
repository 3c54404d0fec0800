#include "engine/renderer/PixelFormat.h"

#include "engine/math/Color.h"
#include "engine/renderer/OpenGL.h"

#include <cstring>

namespace rill {

namespace {

using enum PixelFormat;

/// Compressed formats have neither a layout nor a sample type.
constexpr std::uint32_t kNoEnum = 0xFFFFFFFF;

constexpr std::pair<PixelFormat, PixelFormatInfo> kFormats[] = {
    {BGRA8888, {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 32, false, true}},
    {RGBA8888, {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true}},
    {RGBA4444, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true}},
    {RGB5A1, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true}},
    {RGB565, {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false}},
    {RGB888, {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false}},
    {A8, {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false}},
    {I8, {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false}},
    {AI88, {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true}},
    {PVRTC2, {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, kNoEnum, kNoEnum, 2, true, false}},
    {PVRTC2A, {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, kNoEnum, kNoEnum, 2, true, true}},
    {PVRTC4, {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, kNoEnum, kNoEnum, 4, true, false}},
    {PVRTC4A, {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, kNoEnum, kNoEnum, 4, true, true}},
};

// A conversion reads each pixel into a colour and writes the colour out again.

using Reader = Color4B (*)(const std::uint8_t*);
using Writer = void (*)(Color4B, std::uint8_t*);

Reader readerOf(PixelFormat format) {
    switch (format) {
    case I8:
        return [](const std::uint8_t* in) { return Color4B(in[0], in[0], in[0], 255); };
    case AI88:
        return [](const std::uint8_t* in) { return Color4B(in[0], in[0], in[0], in[1]); };
    case RGB888:
        return [](const std::uint8_t* in) { return Color4B(in[0], in[1], in[2], 255); };
    case RGBA8888:
        return [](const std::uint8_t* in) { return Color4B(in[0], in[1], in[2], in[3]); };
    default:
        return nullptr;
    }
}

std::uint8_t luminance(Color4B color) {
    return static_cast<std::uint8_t>((color.r * 299 + color.g * 587 + color.b * 114 + 500) / 1000);
}

/// Packs the top bits of each channel into a native word, red highest.
template <int R, int G, int B, int A>
void writePacked(Color4B color, std::uint8_t* out) {
    const auto word = static_cast<std::uint16_t>(color.r >> (8 - R) << (G + B + A) | color.g >> (8 - G) << (B + A) |
                                                 color.b >> (8 - B) << A | color.a >> (8 - A));
    std::memcpy(out, &word, sizeof word);
}

template <std::size_t Channels>
void writeBytes(Color4B color, std::uint8_t* out) {
    std::memcpy(out, &color, Channels);
}

void writeAlpha(Color4B color, std::uint8_t* out) {
    out[0] = color.a;
}

void writeLuminance(Color4B color, std::uint8_t* out) {
    out[0] = luminance(color);
}

void writeLuminanceAndAlpha(Color4B color, std::uint8_t* out) {
    out[0] = luminance(color);
    out[1] = color.a;
}

Writer writerOf(PixelFormat format, PixelFormat source) {
    switch (format) {
    case RGBA8888:
        return writeBytes<4>;
    case RGB888:
        return writeBytes<3>;
    case RGB565:
        return writePacked<5, 6, 5, 0>;
    case RGBA4444:
        return writePacked<4, 4, 4, 4>;
    case RGB5A1:
        return writePacked<5, 5, 5, 1>;
    case I8:
        return writeLuminance;
    case AI88:
        return writeLuminanceAndAlpha;
    case A8:
        // A colour picture without alpha lends its brightness; a grey one is already as small.
        if (source == I8)
            return nullptr;
        return source == RGB888 ? writeLuminance : writeAlpha;
    default:
        return nullptr;
    }
}

std::size_t bytesPerPixel(PixelFormat format) {
    return static_cast<std::size_t>(findPixelFormatInfo(format)->bpp) / 8;
}

} // namespace

const PixelFormatInfo* findPixelFormatInfo(PixelFormat format) {
    for (const auto& [key, info] : kFormats) {
        if (key == format)
            return &info;
    }
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> convertDataToFormat(std::span<const std::uint8_t> pixels, PixelFormat source,
                                                             PixelFormat wanted) {
    const Reader read = readerOf(source);
    const Writer write = writerOf(wanted, source);
    if (source == wanted || !read || !write)
        return std::nullopt;

    const std::size_t inStep = bytesPerPixel(source);
    const std::size_t outStep = bytesPerPixel(wanted);
    const std::size_t count = pixels.size() / inStep;
    std::vector<std::uint8_t> converted(count * outStep);
    for (std::size_t i = 0; i < count; ++i)
        write(read(&pixels[i * inStep]), &converted[i * outStep]);
    return converted;
}

} // namespace rill
