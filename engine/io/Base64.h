#pragma once

#include "engine/core/Data.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Base64 in the standard alphabet of RFC 4648, padded with "=" and without line breaks. The operations that hand
/// out a block allocate it with malloc; the caller frees it. Data and std::string are the owning forms.
namespace rill {

/// Decoding succeeded, or stopped at a padding that left a single digit of its group.
inline constexpr int kBase64Decoded = 0;
inline constexpr int kBase64Incomplete = 1;

/// Reads up to the first "=" or the end and skips whatever is not in the alphabet. A group cut short by the padding
/// gives what it holds; one cut short by the end is dropped. `output` has room for three bytes per four characters
/// and two more. Gives kBase64Decoded or kBase64Incomplete, with the bytes written in `outCount` either way.
int base64DecodeInto(const char* text, std::size_t length, std::uint8_t* output, std::size_t* outCount);

/// Writes four characters per three bytes begun, and a terminating zero.
void base64EncodeInto(const std::uint8_t* bytes, std::size_t length, char* output);

/// Decodes into a new block. Gives the byte count, or 0 with a null block when decoding fails or there is no memory.
std::size_t base64Decode(const char* text, std::size_t length, std::uint8_t** out);

/// Encodes into a new block holding the zero-terminated text. Gives the room reserved for the text, which is one or
/// two more than its length when `length` is not a multiple of 3; 0 with a null block when there is no memory.
std::size_t base64Encode(const std::uint8_t* bytes, std::size_t length, char** out);

std::string base64Encode(ByteSpan bytes);

/// Empty when decoding fails.
Data base64Decode(std::string_view text);

} // namespace rill
