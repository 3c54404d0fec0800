/*
 * Decodes a TIFF held in memory into RGBA8888 pixels through libtiff. The read and seek callbacks
 * share one ImageSource, whose offset is the current position. open hands the callbacks and limits
 * to libtiff, then initWithTiffData reads the claimed size, checks it, allocates the pixels,
 * decodes into a temporary raster and copies that across. The ImageSource lives on that method's
 * stack, so the TIFF must be closed before the method returns.
 */
#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

#include <tiffio.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace rill {

namespace {

ImageSource& sourceOf(thandle_t handle) {
    return *static_cast<ImageSource*>(handle);
}

/// All that is asked for when it lies wholly inside the data, or nothing.
tmsize_t readProc(thandle_t handle, void* target, tmsize_t wanted) {
    ImageSource& source = sourceOf(handle);
    // A request that runs past the end moves nothing: with size 100 and offset 90, asking for 16
    // returns 0 and the offset stays at 90. Comparing with the bytes left, rather than adding to
    // the offset, cannot overflow.
    if (wanted <= 0 || wanted > source.size - source.offset)
        return 0;
    std::memcpy(target, source.data + source.offset, static_cast<std::size_t>(wanted));
    source.offset += static_cast<int>(wanted);
    return wanted;
}

tmsize_t writeProc(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t seekProc(thandle_t handle, toff_t requested, int origin) {
    ImageSource& source = sourceOf(handle);
    const std::uint64_t size = static_cast<std::uint64_t>(source.size);
    std::uint64_t position = requested;
    // Offsets are unsigned, so a step back arrives as a huge number and the sum wraps to the right
    // place: offset 10 and -4 give 6. A result below zero wraps to a huge position and is refused,
    // leaving the offset as it was.
    if (origin == SEEK_CUR)
        position = source.offset + requested;
    else if (origin == SEEK_END)
        position = size - 1 - requested;
    // From the start and from the end, it is the distance that must lie inside the data.
    if ((origin == SEEK_CUR ? position : requested) >= size)
        return static_cast<toff_t>(-1);
    source.offset = static_cast<int>(position);
    return position;
}

int closeProc(thandle_t) {
    return 0;
}

toff_t sizeProc(thandle_t handle) {
    return static_cast<toff_t>(sourceOf(handle).size);
}

// Zero tells libtiff that the data cannot be mapped, so it fetches bytes through readProc instead.
int mapProc(thandle_t, void**, toff_t*) {
    return 0;
}

void unmapProc(thandle_t, void*, toff_t) {}

TIFF* open(ImageSource& source) {
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    // Nothing is logged, and a file may claim no more room than a picture may have.
    const auto swallow = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    // Returning 1 marks a message as handled, which keeps it from libtiff's global handlers.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), swallow, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), swallow, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), Bitmap::kMaxPixels * sizeof(std::uint32_t));
    return TIFFClientOpenExt("file.tif", "r", &source, readProc, writeProc, seekProc, closeProc, sizeProc, mapProc,
                             unmapProc, options.get());
}

} // namespace

bool Image::initWithTiffData(ByteSpan file) {
    if (file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    ImageSource source{file.data(), static_cast<int>(file.size()), 0};
    TIFF* tiff = open(source);
    if (!tiff)
        return false;
    // TIFFGetField leaves its target alone when a tag is absent, so a missing width or height
    // stays 0.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t samplesPerPixel = 0;
    std::uint16_t planarConfig = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    TIFFGetField(tiff, TIFFTAG_PLANARCONFIG, &planarConfig);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    renderFormat_ = PixelFormat::RGBA8888;

    // A file may claim any size, since downloaded pictures are decoded too.
    const std::size_t pixels = std::size_t{width} * height;
    bool decoded = Bitmap::isValidSize(width, height) && allocateData(pixels * sizeof(std::uint32_t));
    if (decoded) {
        static_assert(std::endian::native == std::endian::little, "libtiff's packed pixels must lie as R, G, B, A");
        auto* raster = static_cast<std::uint32_t*>(_TIFFmalloc(static_cast<tmsize_t>(pixels * sizeof(std::uint32_t))));
        constexpr int kStopOnError = 1;
        // ORIENTATION_TOPLEFT puts the top row first, where libtiff's default is the bottom row.
        // With the stop flag set, the first read error fails the decode.
        decoded = raster && TIFFReadRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, kStopOnError);
        if (decoded) {
            std::memcpy(data_, raster, pixels * sizeof(std::uint32_t));
            // libtiff's RGBA reader delivers colours already multiplied by alpha.
            hasPremultipliedAlpha_ = true;
        } else {
            freeData();
        }
        _TIFFfree(raster);
    }
    TIFFClose(tiff);
    return decoded;
}

} // namespace rill
