/*
 * Decodes a WebP held in memory straight into the image's own pixels, as RGBA with premultiplied
 * alpha or as RGB when the file has no alpha. The header is read first, because the format and
 * buffer size depend on it.
 */
#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

#include <webp/decode.h>

namespace rill {

bool Image::initWithWebpData(ByteSpan file) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(file.data(), file.size(), &config.input) != VP8_STATUS_OK)
        return false;
    if (config.input.width == 0 || config.input.height == 0)
        return false;
    width_ = config.input.width;
    height_ = config.input.height;
    const bool alpha = config.input.has_alpha != 0;
    const int bytesPerPixel = alpha ? 4 : 3;
    renderFormat_ = alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    hasPremultipliedAlpha_ = alpha;
    config.output.colorspace = alpha ? MODE_rgbA : MODE_RGB;

    const std::size_t length = static_cast<std::size_t>(width_) * height_ * bytesPerPixel;
    // A file may claim any size, since downloaded pictures are decoded too.
    if (!Bitmap::isValidSize(width_, height_) || !allocateData(length))
        return false;
    // libwebp writes into data_ and allocates no output of its own, so freeData is the only
    // cleanup a failure needs. Rows are packed without padding.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {data_, width_ * bytesPerPixel, length};
    if (WebPDecode(file.data(), file.size(), &config) != VP8_STATUS_OK) {
        freeData();
        return false;
    }
    return true;
}

} // namespace rill
