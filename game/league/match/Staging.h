#pragma once

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {
class ActorBase;
}

/// What the players on the stage of a match have in common.
namespace bramfin::staging {

/// The order of drawing on the stage.
enum Depth { kBehindArena, kArena, kSupporter, kBreeders, kFish, kResult, kCutins };

/// The hop that announces an actor's cut-in. The shadow stays pinned to the ground.
void hop(ActorBase* actor, Callback onLanded);

/// Particles from under a fish, in the fish's parent.
void emitUnder(Node* fish, std::string_view file, int z, float seconds);

/// Hides a node 20 points below its place, and gives the action that springs it back up.
rill::Spawn* riseIn(Node* node);

} // namespace bramfin::staging
