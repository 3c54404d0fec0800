#pragma once

#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

/// What the fishing screens have in common.

/// Old Gudgeon, in characters.json.
inline constexpr int kFishermanId = 8;

inline constexpr float kFishingFadeSeconds = 0.6f;
inline constexpr Color3B kDarkGreenOutline{62, 104, 12};

/// Fills `water` with bubbles that rise past `top`, and goes on adding one a second.
void addRisingBubbles(Node* water, float top);

/// The black bars above and below a cut-in.
void addLetterbox(Node* screen, int z = 0);

/// A number beside the dia icon, in the order that the language has them, both centred on its foot. It is 100 high
/// and anchored at the middle of its foot.
Node* diaAmount(Label* number, float gap);

/// Puts a caption on a button, and under it the price of the next try.
MenuItemFile* withReFishingPrice(MenuItemFile* button, std::string_view caption, std::string_view priceFormat);

/// Opens the list of the patterns that can be caught. A child named "newIcon" goes with the first tap.
MenuItemFile* patternListButton(std::string_view image, Vec2 captionPosition);

} // namespace bramfin
