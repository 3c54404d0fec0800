#pragma once

#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

/// What Image needs of the files of each format, besides the decoders. All of it may run on any thread.
namespace rill::codecs {

/// The file for RGB888 or straight RGBA8888 pixels; empty on failure.
Data encodePng(const Bitmap& bitmap);
/// The file, at the highest quality, for RGB888 pixels; empty on failure.
Data encodeJpeg(const Bitmap& bitmap);

} // namespace rill::codecs
