#pragma once

#include <span>
#include <string_view>

namespace bramfin::fuzz {

/// A reader of bytes that come from outside or from disk. Whatever it is given, it must neither crash nor hang.
struct Target {
    std::string_view name; ///< Also that of its folder under inputs/.
    void (*run)(std::string_view input);
};

std::span<const Target> targets();

} // namespace bramfin::fuzz
