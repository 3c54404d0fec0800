#pragma once

#include "engine/scene/ProgressTimer.h"
#include "game/ui/Layout.h"

/// Small parts that several of the pond's popups and objects have in common.
namespace bramfin {

/// A picture that shows `share` of itself, from 0 to 1, beginning at its left.
rill::ProgressTimer* progressBar(std::string_view file, float share);

/// "02:05", or from an hour up "1:02:05".
std::string formatCountdown(std::int64_t seconds);

/// The strip over a section of a window, with its words `indent` from the left and `height` from the bottom.
Sprite* headline(std::string_view file, std::string_view words, float indent = 28, float height = 19);

/// Gives a thing on the shore the mark that says it has news, or takes the mark away.
void showNewsMark(Node* object, Vec2 position, bool shown);

} // namespace bramfin
