/*
 * Plays an intro as a chain of callbacks, in which each page hands the remaining ones to the next
 * until none are left and the outro is reported. Fading to the event's own scene is a separate
 * call.
 */
#include "game/story/RandomEventIntro.h"

#include "game/base/Text.h"
#include "game/ui/Router.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/talk/TextBox.h"

namespace bramfin {
namespace {

using Outro = RandomEventIntroPage::Outro;

void playPages(TextBox* window, std::vector<RandomEventIntroPage> pages, std::function<void(Outro)> onEnd) {
    // The list must not be empty, which playRandomEventIntro checks before the first call. With
    // pages A and B, A is shown while B waits in the callback; B then finds no rest, so onEnd gets
    // B's outro and A's is dropped.
    const RandomEventIntroPage page = pages.front();
    pages.erase(pages.begin());
    window->showText(text("training_scene_you", "あなた"), page.text,
                     [window, rest = std::move(pages), outro = page.outroEffect, onEnd = std::move(onEnd)] {
                         if (rest.empty())
                             onEnd(outro);
                         else
                             playPages(window, rest, onEnd);
                     });
}

} // namespace

void playRandomEventIntro(TextBox* window, int introId, std::function<void(Outro)> onEnd) {
    std::vector<RandomEventIntroPage> pages = RandomEventManager::getInstance()->getIntroPages(introId);
    if (pages.empty())
        onEnd(Outro::None);
    else
        playPages(window, std::move(pages), std::move(onEnd));
}

void openRandomEventScene(const NextStep& step) {
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(step.eventId);
    // An unknown event gives false here, as does a count other than 1.
    fadeToScene(router::randomEventScene(step.eventId, step.backgroundId, event && event->getCount() == 1), 0.6f);
}

} // namespace bramfin
