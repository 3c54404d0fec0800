#pragma once

#include "game/data/career/NextStep.h"
#include "game/data/story/RandomEventManager.h"

#include <functional>

namespace bramfin {

class TextBox;

/// Has the breeder speak the pages of an intro, a page to a tap. `onEnd` is told the last page's outro; for an intro
/// without pages that is at once.
void playRandomEventIntro(TextBox* window, int introId, std::function<void(RandomEventIntroPage::Outro)> onEnd);

/// Replaces the running scene by the story of the event that `step` leads to, which the rules have already started.
void openRandomEventScene(const NextStep& step);

} // namespace bramfin
