/*
 * Lets a button fire once until it is armed again, and plays its sound after the callback.
 */
#include "game/ui/controls/MyMenuItem.h"

#include "game/services/sound/SoundManager.h"

namespace bramfin {

void MyMenuItem::playCancelSound() {
    SoundManager::playCancelSE();
}

void MyMenuItem::activate() {
    if (activated_)
        return;
    // Set before the callback runs, so that a `resetActivated` made inside it holds.
    activated_ = !repeatable_;
    // The callback may remove the button, whose sound settings are still read afterwards.
    const rill::RefPtr alive = this;
    MenuItem::activate();
    if (soundEnabled_)
        selectSound_ ? SoundManager::playSelectSE() : playCancelSound();
}

} // namespace bramfin
