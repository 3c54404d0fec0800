#include "engine/renderer/ImageCodecs.h"

#include <png.h>

#include <algorithm>

namespace rill {

namespace {

void readBytes(png_structp png, png_bytep target, png_size_t count) {
    ByteSpan& unread = *static_cast<ByteSpan*>(png_get_io_ptr(png));
    if (count > unread.size())
        png_error(png, "pngReaderCallback failed");
    std::copy_n(unread.begin(), count, target);
    unread = unread.subspan(count);
}

[[noreturn]] void onError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

PixelFormat formatOf(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
        return PixelFormat::I8;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return PixelFormat::AI88;
    case PNG_COLOR_TYPE_RGB:
        return PixelFormat::RGB888;
    default:
        return PixelFormat::RGBA8888;
    }
}

// libpng reports errors by a long jump out of here, so no local may need its destructor.
bool readPixels(png_structp png, png_infop info, Bitmap& bitmap) {
    png_read_info(png, info);
    png_set_expand(png); // Palettes, small greys and colour keys become whole bytes.
    png_set_strip_16(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    if (!bitmap.allocate(png_get_image_width(png, info), png_get_image_height(png, info),
                         formatOf(png_get_color_type(png, info))))
        return false;
    const std::size_t rowBytes = bitmap.rowBytes();
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t row = 0; row < bitmap.data.size(); row += rowBytes)
            png_read_row(png, &bitmap.data[row], nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

bool tryReadPixels(png_structp png, png_infop info, Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    return readPixels(png, info, bitmap);
}

} // namespace

bool Image::initWithPngData(ByteSpan file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &file, readBytes);
    Bitmap bitmap;
    const bool decoded = info && tryReadPixels(png, info, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
        return false;
    bitmap.premultiplyAlpha();
    return adopt(std::move(bitmap), Format::PNG);
}

Data codecs::encodePng(const Bitmap& bitmap) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(bitmap.width);
    png.height = static_cast<png_uint_32>(bitmap.height);
    png.format = bitmap.format == PixelFormat::RGBA8888 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST; // Pictures are saved while the player waits.

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Data file(size);
    if (!png_image_write_to_memory(&png, file.getBytes(), &size, 0, bitmap.data.data(), 0, nullptr))
        return {};
    file.resize(size);
    return file;
}

} // namespace rill
