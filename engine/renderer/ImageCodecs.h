#pragma once

#include "engine/core/Data.h"
#include "engine/renderer/Image.h"

/// The decoders and encoders behind Image, one source file for each kind of file. They trust nothing in their input,
/// log nothing, and may run on any thread. A decoder that fails leaves `bitmap` in no particular state.
namespace rill::codecs {

bool decodePng(ByteSpan file, Bitmap& bitmap);
bool decodeJpeg(ByteSpan file, Bitmap& bitmap);
bool decodeTiff(ByteSpan file, Bitmap& bitmap);
bool decodeWebp(ByteSpan file, Bitmap& bitmap);

/// A TGA file's rows stay in their stored order, unless its descriptor says that it begins at the top.
bool decodeTga(ByteSpan file, Bitmap& bitmap);

/// The containers of textures. Their levels stay compressed where the device takes that, and are decoded otherwise.
bool decodePvr(ByteSpan file, Bitmap& bitmap);
bool decodePkm(ByteSpan file, Bitmap& bitmap);
bool decodeDds(ByteSpan file, Bitmap& bitmap);
bool decodeKtx(ByteSpan file, Bitmap& bitmap);

/// A PKM header holds, big-endian, the format 0 and the size rounded up to whole blocks before the true size.
bool etc1IsValidPkm(ByteSpan file);

/// The file for RGB888 or straight RGBA8888 pixels; empty on failure.
Data encodePng(const Bitmap& bitmap);
/// The file, at the highest quality, for RGB888 pixels; empty on failure.
Data encodeJpeg(const Bitmap& bitmap);

} // namespace rill::codecs
