#include "engine/math/Scalar.h"

#include <array>
#include <bit>
#include <clocale>
#include <cstdlib>

namespace rill::utils {

double atof(std::string_view text) {
    constexpr std::size_t kMaxDecimals = 7;
    std::array<char, 256> terminated{};
    if (const auto point = text.find('.'); point != std::string_view::npos)
        text = text.substr(0, point + 1 + kMaxDecimals);
    text.copy(terminated.data(), terminated.size() - 1);

    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(terminated.data(), nullptr, kClassic);
}

double atof(const char* text) {
    return text ? atof(std::string_view(text)) : 0.0;
}

int nextPowerOfTwo(int n) {
    // Past the largest power that an int holds the answer would overflow, so it is 0 as for a number below 1.
    constexpr int kLargest = 1 << 30;
    return n > 0 && n <= kLargest ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(n))) : 0;
}

} // namespace rill::utils
