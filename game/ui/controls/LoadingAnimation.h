#pragma once

#include "game/data/fish/GrowthType.h"

#include <string_view>

namespace rill {
class Sprite;
}

/// The little loops that play while something loads.
namespace bramfin::LoadingAnimation {

/// Plays numbered pictures, from 1, round and round.
rill::Sprite* loop(std::string_view filePattern, int frameCount = 6, float frameSeconds = 0.1f);

rill::Sprite* runningHero();
rill::Sprite* swimmingFish(GrowthType size);

/// These show a loop near the middle of the running scene, over all else, until it is hidden or the scene ends.
void showFish();
void showHero();
void showHeroWithFish(GrowthType size);

void hideFish();

/// Hides the fish too.
void hideHero();

} // namespace bramfin::LoadingAnimation
