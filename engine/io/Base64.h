#pragma once

#include "engine/core/Data.h"

#include <string>
#include <string_view>

namespace rill {

/// The standard alphabet of RFC 4648, padded with "=" and without line breaks.
std::string base64Encode(ByteSpan bytes);

/// Reads up to the first "=" and skips whatever is not in the alphabet. An unfinished group counts only
/// when it is padded. A padded group of one digit is an error, which gives an empty buffer.
Data base64Decode(std::string_view text);

} // namespace rill
