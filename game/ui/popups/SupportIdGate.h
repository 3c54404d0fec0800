#pragma once

#include "game/ui/Behaviour.h"

namespace bramfin {

/// Sees to it that the installation has a support id, behind the busy indicator if one must be asked for. Just one of
/// the callbacks runs: `onReady`, at once where there is an id, or `onFailed` after the player has been told why not.
/// The wait ends with `owner`, which must be running.
void requireSupportId(rill::Node* owner, const Callback& onReady, Callback onFailed);

} // namespace bramfin
