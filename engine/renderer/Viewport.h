#pragma once

namespace rill::experimental {

/// The part of a frame buffer that a camera draws into, as fractions of its size.
struct Viewport {
    Viewport() = default;
    Viewport(float left, float bottom, float width, float height)
        : left(left), bottom(bottom), width(width), height(height) {}

    float left = 0;
    float bottom = 0;
    float width = 1;
    float height = 1;
};

} // namespace rill::experimental
