#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

#include <webp/decode.h>

namespace rill {

bool Image::initWithWebpData(ByteSpan file) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(file.data(), file.size(), &config.input) != VP8_STATUS_OK)
        return false;
    const bool alpha = config.input.has_alpha != 0;
    Bitmap bitmap;
    if (!bitmap.allocate(config.input.width, config.input.height, alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888))
        return false;

    bitmap.premultiplied = alpha;
    config.output.colorspace = alpha ? MODE_rgbA : MODE_RGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {bitmap.data.data(), static_cast<int>(bitmap.rowBytes()), bitmap.data.size()};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK && adopt(std::move(bitmap), Format::WEBP);
}

} // namespace rill
