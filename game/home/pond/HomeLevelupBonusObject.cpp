#include "game/home/pond/HomeLevelupBonusObject.h"

#include "game/data/fish/B.h"
#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

using namespace rill;

bool HomeLevelupBonusObject::init(int level) {
    if (!initWaiting("catchorb_yellow"))
        return false;
    level_ = level;
    setRotation(10);
    auto* swing = EaseSineInOut::create(RotateBy::create(1, -20));
    runForever(this, swing, swing->reverse());
    addPondParticles(this, "particles/home_catchorb_flash.plist", getContentSize().center());
    setSwallowTouches(true);
    return true;
}

void HomeLevelupBonusObject::onTouchEnded(Touch* touch, Event* event) {
    if (isTouched() && isTouchEnabled() && std::exchange(isTappable_, false)) {
        SoundManager::playTabSE();
        playAnimation("tap", [this] { collect(); });
    }
    ActorBase::onTouchEnded(touch, event);
}

void HomeLevelupBonusObject::collect() {
    const int coins = B::getInstance()->receiveLevelupBonus(level_);
    const std::string title = format(text("home_levelup_bonus_object_get_popup_title", "Lv.%d達成ボーナス"), level_);
    CommonBonusPopup::createForCoin(title, coins, "")->open([this, coins] {
        WalletAnimation::postCoinAnimationWithDBChange(coins);
        removeFromParent();
    });
}

} // namespace bramfin
