#pragma once

#include "game/ui/Behaviour.h"

/// The ways in which the parts of a reward popup appear, one after the other.
namespace bramfin {

/// Makes a node small and clear, ready for `popIn` or `jumpIn`.
void shrinkAway(rill::Node* node);

/// Springs to full size while it fades in.
rill::ActionInterval* popIn(float seconds);

/// Pops in on the way up and bounces down again, within half a second. `atTop` is called in between.
rill::ActionInterval* jumpIn(float height, Callback atTop = {});

/// Shows a hidden button, fading it in with its caption.
void fadeButtonIn(rill::Node* button);

} // namespace bramfin
