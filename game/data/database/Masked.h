#pragma once

#include <cstdint>

namespace bramfin {

/// A number that does not stand in memory as it is, so that a memory scanner cannot find it by its value.
template <class T, T kMask>
class Masked {
public:
    /// One made with no value holds 0, so that a read before the first assignment is defined.
    constexpr Masked(T value = 0) : masked_(value ^ kMask) {}

    /// Masks the value with the stored mask word; the mask word itself is never rewritten.
    constexpr Masked& operator=(T value) {
        masked_ = value ^ mask_;
        return *this;
    }

    constexpr T get() const { return masked_ ^ mask_; }
    constexpr operator T() const { return get(); }

private:
    T mask_ = kMask;
    T masked_;
};

using MaskedInt = Masked<int, 0x5b3a17c9>;
using MaskedInt64 = Masked<long long, 0x2e6d91a5>;

/// The most that the player can hold of dia, of tickets, and of one item.
inline constexpr MaskedInt kHoldingCap = 99999;

} // namespace bramfin
