#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace bramfin {

/// Scrambles or descrambles the bytes that stand at `offset` in a bundled sound file.
inline void applySoundCipher(std::span<char> bytes, std::size_t offset = 0) {
    constexpr std::string_view kKey = "Reeds hum where the weir runs by";
    static_assert(kKey.size() == 32);
    for (char& byte : bytes)
        byte ^= kKey[offset++ % kKey.size()];
}

} // namespace bramfin
