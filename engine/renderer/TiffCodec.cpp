#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

#include <tiffio.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>

namespace rill {

namespace {

/// A file in memory, behind the procedures that libtiff reads through.
struct ImageSource {
    static ImageSource& of(thandle_t handle) { return *static_cast<ImageSource*>(handle); }

    /// All that is asked for, or nothing.
    static tmsize_t read(thandle_t handle, void* target, tmsize_t wanted) {
        ImageSource& source = of(handle);
        const ByteSpan unread = source.bytes.subspan(source.offset);
        if (wanted <= 0 || static_cast<std::size_t>(wanted) > unread.size())
            return 0;
        std::copy_n(unread.begin(), wanted, static_cast<std::uint8_t*>(target));
        source.offset += wanted;
        return wanted;
    }

    // As on a file, a seek may stop at the end itself, and one from the end counts from past the last byte.
    static toff_t seek(thandle_t handle, toff_t distance, int origin) {
        ImageSource& source = of(handle);
        const toff_t base = origin == SEEK_CUR ? source.offset : origin == SEEK_END ? source.bytes.size() : 0;
        if (base + distance > source.bytes.size())
            return static_cast<toff_t>(-1);
        return source.offset = base + distance;
    }

    static toff_t size(thandle_t handle) { return of(handle).bytes.size(); }
    static tmsize_t write(thandle_t, void*, tmsize_t) { return 0; }
    static int close(thandle_t) { return 0; }

    ByteSpan bytes;
    std::size_t offset = 0;
};

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

Tiff open(ImageSource& source) {
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    const auto swallow = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), swallow, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), swallow, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), Bitmap::kMaxPixels * sizeof(std::uint32_t));
    return {TIFFClientOpenExt("file.tif", "r", &source, ImageSource::read, ImageSource::write, ImageSource::seek,
                              ImageSource::close, ImageSource::size, nullptr, nullptr, options.get()),
            TIFFClose};
}

} // namespace

bool Image::initWithTiffData(ByteSpan file) {
    ImageSource source{file};
    const Tiff tiff = open(source);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bitmap bitmap;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) ||
        !bitmap.allocate(width, height, PixelFormat::RGBA8888))
        return false;

    static_assert(std::endian::native == std::endian::little, "libtiff's packed pixels must lie as R, G, B, A");
    bitmap.premultiplied = true;
    constexpr int kStopOnError = 1;
    return TIFFReadRGBAImageOriented(tiff.get(), width, height, reinterpret_cast<std::uint32_t*>(bitmap.data.data()),
                                     ORIENTATION_TOPLEFT, kStopOnError) != 0 &&
           adopt(std::move(bitmap), Format::TIFF);
}

} // namespace rill
