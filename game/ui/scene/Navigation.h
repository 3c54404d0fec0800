#pragma once

#include "engine/math/Color.h"

#include <string>

namespace rill {
class Scene;
}

/// The ways of going from one screen to another.
namespace bramfin {

/// The running scene, or during a transition the one that it leads to. Null before the first.
rill::Scene* currentScene();

/// Without a transition, unless `scene` is one.
void replaceScene(rill::Scene* scene);

/// Nothing where `scene` is null or already the current one; without a fade where none can be made. So too
/// `pushSceneWithFade`.
void fadeToScene(rill::Scene* scene, float seconds, rill::Color3B through = rill::Color3B::BLACK);

/// Through a `TransitionBalloon`.
void irisToScene(rill::Scene* scene);

/// Through a `TransitionWithCharacter`.
void travelToScene(std::string message, rill::Scene* scene, bool reversed = false);

/// Keeps the running screen waiting below the new one, until `popSceneWithFade`, which does nothing where no screen
/// waits.
void pushSceneWithFade(rill::Scene* scene, float seconds, rill::Color3B through = rill::Color3B::BLACK);
void popSceneWithFade(float seconds, rill::Color3B through = rill::Color3B::BLACK);

} // namespace bramfin
