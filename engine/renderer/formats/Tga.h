#pragma once

#include "engine/core/Data.h"

#include <cstdint>
#include <vector>

namespace rill {

/// What a Truevision TGA file holds. Colours of three or four bytes begin with red.
struct ImageTGA {
    enum class Status { Loaded = 0, Truncated = 2, ColorMapped = 3, BadHeader = 4, Unsupported = 5 };
    enum class Type : std::uint8_t { ColorMapped = 1, TrueColor = 2, Grey = 3, RunLengthTrueColor = 10 };

    Status status = Status::BadHeader;
    Type type{};
    int pixelDepth = 0; ///< In bits.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> imageData;
    /// Whether the rows are still to be reversed.
    bool flipped = false;
};

/// The rows stay in their stored order, unless the file says that it begins at the top. TGA has no signature, so any
/// bytes at all may come here: nothing is allocated that they could not fill.
ImageTGA loadTgaFromBuffer(ByteSpan file);

} // namespace rill
