/*
 * Decodes PNG files into an image's pixel buffer and encodes bitmaps back into PNG bytes. Decoding
 * sets up libpng, normalises the stored colour type and bit depth through transforms, then
 * allocates the pixels and has libpng write straight into them. From the setjmp onward, libpng
 * errors and the decoder's own failures share one recovery point, which frees everything and
 * returns false. Encoding uses libpng's simplified one-call interface instead.
 */
#include "engine/renderer/ImageCodecs.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace rill {

namespace {

constexpr std::size_t kSignatureBytes = 8;

// libpng requires that its error handler never returns, so this jumps to the setjmp in
// initWithPngData.
[[noreturn]] void onError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

// Passing a handler that does nothing keeps libpng from printing warnings to stderr.
void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Expects the colour type after the transforms, when palettes have already become RGB or RGBA.
// NONE makes the decoder give up.
PixelFormat formatOf(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
        return PixelFormat::I8;
    case PNG_COLOR_TYPE_RGB:
        return PixelFormat::RGB888;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return PixelFormat::AI88;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return PixelFormat::RGBA8888;
    default:
        return PixelFormat::NONE;
    }
}

} // namespace

void Image::pngReadCallback(png_structp png, png_bytep target, png_size_t length) {
    ImageSource& source = *static_cast<ImageSource*>(png_get_io_ptr(png));
    // A truncated file ends here: with size 100 and offset 90, a request for 12 bytes exceeds the
    // 10 left. png_error does not return, so the copy is not reached.
    if (length > static_cast<png_size_t>(source.size - source.offset))
        png_error(png, "pngReaderCallback failed");
    std::copy_n(source.data + source.offset, length, target);
    source.offset += static_cast<int>(length);
}

bool Image::initWithPngData(ByteSpan file) {
    // The length is tested first because png_sig_cmp reads eight bytes, and the upper bound keeps
    // the later casts to int exact.
    if (file.size() < kSignatureBytes || file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        png_sig_cmp(file.data(), 0, kSignatureBytes) != 0)
        return false;
    png_structp png = png_create_read_struct("1.6.16", nullptr, onError, onWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Every local that the recovery point reads lives outside the frame that libpng jumps out of.
    png_bytep* volatile rows = nullptr;
    // setjmp returns 0 when first passed and nonzero after a jump. The row table may still be null
    // then, which free accepts.
    if (setjmp(png_jmpbuf(png)) != 0) {
        std::free(rows);
        png_destroy_read_struct(&png, &info, nullptr);
        freeData();
        return false;
    }

    // libpng keeps only the address of this source, so it must live until reading ends. The offset
    // starts at 0 because libpng reads the signature again itself.
    ImageSource source{file.data(), static_cast<int>(file.size()), 0};
    png_set_read_fn(png, &source, pngReadCallback);
    png_read_info(png, info);
    width_ = static_cast<int>(png_get_image_width(png, info));
    height_ = static_cast<int>(png_get_image_height(png, info));
    int bitDepth = png_get_bit_depth(png, info);
    const int colorType = png_get_color_type(png, info);

    // Expansion also scales: 1-bit samples 0 and 1 become 0 and 255.
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
        bitDepth = 8;
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    else if (bitDepth < 8)
        png_set_packing(png);
    // Must follow the transform requests and precede the queries below, which then describe the
    // output rows rather than the stored ones.
    png_read_update_info(png, info);

    const int transformedType = png_get_color_type(png, info);
    renderFormat_ = formatOf(transformedType);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // A file may claim any size, since downloaded pictures are decoded too.
    if (renderFormat_ == PixelFormat::NONE || !Bitmap::isValidSize(png_get_image_width(png, info), height_) ||
        !allocateData(rowBytes * height_))
        png_longjmp(png, 1);
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height_));
    if (!rows)
        png_longjmp(png, 1);
    // Rows lie top first without gaps: at 9 bytes a row, row 2 starts at byte 18.
    for (int row = 0; row < height_; ++row)
        rows[row] = data_ + row * rowBytes;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);

    if (transformedType == PNG_COLOR_TYPE_RGB_ALPHA)
        premultiplyAlpha();
    else
        hasPremultipliedAlpha_ = false;
    return true;
}

Data codecs::encodePng(const Bitmap& bitmap) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(bitmap.width);
    png.height = static_cast<png_uint_32>(bitmap.height);
    png.format = bitmap.format == PixelFormat::RGBA8888 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST; // Pictures are saved while the player waits.

    // This is an upper bound for the buffer; the write replaces it with the length really used, to
    // which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Data file(size);
    if (!png_image_write_to_memory(&png, file.getBytes(), &size, 0, bitmap.data.data(), 0, nullptr))
        return {};
    file.resize(size);
    return file;
}

} // namespace rill
