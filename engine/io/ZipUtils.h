#pragma once

#include "engine/core/Data.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Unpacking of zlib and gzip streams, zip archives and the engine's image container. Input that is damaged,
/// cut short or larger than kMaxUnpackedSize fails. The operations that hand out a block allocate it with malloc;
/// the caller frees it. Data is the owning form. Safe on any thread.
namespace rill::ZipUtils {

/// Room for an 8192 x 8192 RGBA picture, so that a few hostile bytes cannot ask for all the memory there is.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{257} * 1024 * 1024;

/// What inflateMemory starts with.
inline constexpr std::size_t kDefaultOutputSize = std::size_t{256} * 1024;

bool isGZipBuffer(const std::uint8_t* data, std::size_t length);

/// Unpacks a zlib or gzip stream of unknown size. Gives the unpacked length, or 0 with a null block.
std::size_t inflateMemory(const std::uint8_t* data, std::size_t length, std::uint8_t** out);

/// The same, starting with room for `firstOutputSize` bytes and doubling it as the stream needs.
std::size_t inflateMemoryWithHint(const std::uint8_t* data, std::size_t length, std::uint8_t** out,
                                  std::size_t firstOutputSize);

/// True for the header of the image container, which is big-endian:
///
///     0  "RLZ!" (plain) or "RLZp" (masked from offset 12 on)
///     4  compression, 16 bits: 0 is zlib
///     6  version, 16 bits: up to 2 when plain, 0 when masked
///     8  reserved
///    12  unpacked size, 32 bits
///    16  the zlib stream
bool isRLZBuffer(const std::uint8_t* data, std::size_t length);

/// Gives the unpacked size, or -1 with a null block. A masked container is unmasked in place.
std::ptrdiff_t inflateRLZBuffer(std::uint8_t* data, std::size_t length, std::uint8_t** out);

bool isGZipBuffer(ByteSpan bytes);
Data inflateMemory(ByteSpan packed);
Data inflateMemoryWithHint(ByteSpan packed, std::size_t firstOutputSize);
bool isRLZBuffer(ByteSpan bytes);
/// Leaves the container as it was.
Data inflateRLZBuffer(ByteSpan container);

/// One file of a zip archive, by its exact name.
Data readArchiveEntry(const std::string& archivePath, const std::string& entryName);

} // namespace rill::ZipUtils
