/*
 * Plays a sound and opens one of two popups, handing each the callback with which the caller goes
 * on.
 */
#include "game/events/PondSpiritNotice.h"

#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/IkesuBonusUpPopup.h"

namespace bramfin {

void showPondSpiritGain(const Callback& next) {
    SoundManager::playBonusUpSE();
    // An increase of 0 or less is taken to mean that the bonus is at its maximum.
    if (const int increase = B::getInstance()->getIkesuBonusDiff(); increase >= 1) {
        IkesuBonusUpPopup::create(increase)->open(next);
        return;
    }
    CommonImagePopup::create(text("ikesu_bonus_max_title", "せいちょうボーナス"),
                             text("ikesu_bonus_max_body", "せいちょうボーナスは\nもう さいだいだよ！"),
                             "images/common_alert_icon_hint.png")
        ->open(next);
}

} // namespace bramfin
