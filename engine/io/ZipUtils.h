#pragma once

#include "engine/core/Data.h"

#include <string>

/// Unpacking of zlib and gzip streams, zip archives and the engine's image container. Input that is damaged,
/// cut short or larger than kMaxUnpackedSize gives an empty buffer. Safe on any thread.
namespace rill::ZipUtils {

/// Room for an 8192 x 8192 RGBA picture, so that a few hostile bytes cannot ask for all the memory there is.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{257} * 1024 * 1024;

bool isGZipBuffer(ByteSpan bytes);

/// Unpacks a zlib or gzip stream of unknown size.
Data inflateMemory(ByteSpan packed);

/// The same, starting with room for the expected number of bytes.
Data inflateMemoryWithHint(ByteSpan packed, std::size_t expectedSize);

/// True for the header of the image container, which is big-endian:
///
///     0  "RLZ!" (plain) or "RLZp" (masked from offset 12 on)
///     4  compression, 16 bits: 0 is zlib
///     6  version, 16 bits: up to 2 when plain, 0 when masked
///     8  reserved
///    12  unpacked size, 32 bits
///    16  the zlib stream
bool isRLZBuffer(ByteSpan bytes);

Data inflateRLZBuffer(ByteSpan container);

/// One file of a zip archive, by its exact name.
Data readArchiveEntry(const std::string& archivePath, const std::string& entryName);

} // namespace rill::ZipUtils
