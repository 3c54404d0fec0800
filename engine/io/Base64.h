#pragma once

#include "engine/core/Data.h"

#include <optional>
#include <string>
#include <string_view>

namespace rill {

/// The standard alphabet of RFC 4648, padded with "=" and without line breaks.
std::string base64Encode(ByteSpan bytes);

/// Reads up to the first "=" and skips whatever is not in the alphabet. An unfinished group counts only
/// when it is padded. A padded group of one digit is an error, which gives an empty buffer.
Data base64Decode(std::string_view text);

/// As `base64Encode`, into room for four characters per three bytes begun. Gives the number written.
std::size_t base64EncodeInto(ByteSpan bytes, std::span<char> text);

/// As `base64Decode`, into room for three bytes per four characters. Gives the number written, or nothing on an error.
std::optional<std::size_t> base64DecodeInto(std::string_view text, std::span<std::uint8_t> bytes);

} // namespace rill
