#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace rill {

/// Asks the processor to start loading `bytes` bytes, for a loop over scattered objects that would otherwise wait for
/// each. It is only a hint: nothing is read, so the range may run past the object.
[[gnu::always_inline]] inline void prefetch(const void* address, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
        __builtin_prefetch(std::bit_cast<const void*>(std::bit_cast<std::uintptr_t>(address) + offset));
}

} // namespace rill
