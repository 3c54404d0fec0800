#include "game/home/pond/HomeLevelupBonusObject.h"

#include "game/data/fish/B.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

bool HomeLevelupBonusObject::init(int level) {
    level_ = level;
    return initWithActor("catchorb_yellow");
}

void HomeLevelupBonusObject::open(Callback onClosed) {
    const int coins = B::getInstance()->receiveLevelupBonus(level_);
    const std::string title = format(text("home_levelup_bonus_object_get_popup_title", "Lv.%d達成ボーナス"), level_);
    CommonBonusPopup::createForCoin(title, coins, "")
        ->show([coins, onClosed = std::move(onClosed)](CommonBonusPopup* popup) {
            WalletAnimation::postCoinAnimationWithDBChange(coins);
            popup->close();
            onClosed();
        });
}

} // namespace bramfin
