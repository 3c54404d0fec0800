#pragma once

#include "game/ui/Layout.h"

/// What the two tabs of the league's screen share.
namespace bramfin {

class League;

/// A sky with drifting clouds, at the top of the screen.
void addMapSky(Node* layer, std::string_view file);

/// The league's landscape, repeated from the left of the screen to `width`, and once more to the left of it, with its
/// middle at the level `y`.
void addMapLandscape(Node* layer, const League& league, float y, float width);

/// The plate with the league's symbol, and a title on it.
Node* mapTitlePlate(const League& league, std::string_view title);

} // namespace bramfin
