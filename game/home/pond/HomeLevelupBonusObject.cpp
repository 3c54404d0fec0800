/*
 * Runs a float from its waiting animation through one tap to the payment of a level's bonus. The
 * tap starts the burst, the end of the burst calls collect, and the popup's callback removes the
 * float.
 */
#include "game/home/pond/HomeLevelupBonusObject.h"

#include "engine/director/Director.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

using namespace rill;

HomeLevelupBonusObject::HomeLevelupBonusObject()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool HomeLevelupBonusObject::init(int level) {
    // Without its animation the float is not made, and nothing has been started yet that would
    // need undoing.
    if (!loadAnimation("animations/actors/catchorb_yellow.flb"))
        return false;
    level_ = level;
    playAnimation("wait", true);
    setRotation(10);
    auto* swing = EaseSineInOut::create(RotateBy::create(1, -20));
    runForever(this, swing, swing->reverse());
    addPondParticles(this, "particles/home_catchorb_flash.plist", getContentSize().center());
    setSwallowTouches(true);
    return true;
}

void HomeLevelupBonusObject::onTouchEnded(Touch* touch, Event* event) {
    if (isTouched() && isTappable_ && isTouchEnabled()) {
        // Switched off before the animation starts, so a second tap during the burst cannot lead
        // to a second collect.
        isTappable_ = false;
        SoundManager::playTabSE();
        playAnimation("tap", [this] { collect(); });
    }
    ActorBase::onTouchEnded(touch, event);
}

void HomeLevelupBonusObject::collect() {
    // The bonus is received before the popup opens. The amount returned is used for both the popup
    // and the coin animation, so the two show the same sum.
    const int coins = B::getInstance()->receiveLevelupBonus(level_);
    const std::string title = format(text("home_levelup_bonus_object_get_popup_title", "Lv.%d達成ボーナス"), level_);
    addToPopupLayer(CommonBonusPopup::createForCoin(title, coins, ""))
        ->show([coins, self = RefPtr<HomeLevelupBonusObject>(this)](CommonBonusPopup* popup) {
            WalletAnimation::postCoinAnimationWithDBChange(coins);
            popup->close();
            self->removeFromParent();
        });
}

} // namespace bramfin
