#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

/// A scrambled picture is a signature followed by the plain file XOR a repeating key. It keeps generated pictures from
/// being opened or swapped by accident and protects nothing, so the key is no secret.
namespace rill::scramble {

inline constexpr std::string_view kSignature = "rillmasked";
inline constexpr std::string_view kKey = "Ripples-hide-what-herons-seek-32";
static_assert(kKey.size() == 32);

inline bool hasSignature(std::span<const std::uint8_t> file) {
    return file.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

/// Scrambles or unscrambles, in place, the bytes that follow the signature.
inline void applyKey(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= static_cast<std::uint8_t>(kKey[i % kKey.size()]);
    }
}

} // namespace rill::scramble
