#pragma once

namespace rill::experimental {

/// The part of a frame buffer that a camera draws into, as fractions of its size.
struct Viewport {
    float left = 0;
    float bottom = 0;
    float width = 1;
    float height = 1;
};

} // namespace rill::experimental
