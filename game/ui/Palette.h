#pragma once

#include "engine/math/Color.h"

/// The house colours.
namespace bramfin::palette {

inline constexpr rill::Color3B kWhite = rill::Color3B::WHITE;
inline constexpr rill::Color3B kBrown{140, 72, 14}; ///< Text on a cream panel.
inline constexpr rill::Color3B kCream{255, 247, 224};
inline constexpr rill::Color3B kGreenOutline{71, 107, 27}; ///< Around the caption of a green button.
inline constexpr rill::Color3B kPressed = rill::Color3B::GRAY;
inline constexpr rill::Color4B kDim{65, 50, 35, 102}; ///< Over whatever lies behind a popup.

} // namespace bramfin::palette
