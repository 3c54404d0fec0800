#pragma once

#include <array>

namespace rill::ui {

/// One direction of a nine-slice picture: a cap, the centre that stretches, and another cap. All is in points, from the
/// left or from the bottom.
struct SliceAxis {
    /// The four lines that bound the three parts.
    using Cuts = std::array<float, 4>;

    /// Of the whole picture, before trimming.
    float length = 0;
    float lowCap = 0;
    float centre = 0;
    /// The transparent ends that a sprite sheet leaves out.
    float lowTrim = 0;
    float highTrim = 0;

    /// The cuts within the trimmed picture.
    Cuts sourceCuts() const;
    /// The cuts when the picture is drawn `target` long. Caps that do not fit shrink in proportion.
    Cuts stretchedCuts(float target) const;
};

} // namespace rill::ui
