/*
 * Rocks a float in the pond and, on a tap, draws a treasure and shows what it held. The tap
 * animation leads to open(), which draws and grants the treasure before present() picks a popup by
 * its genre. One callback that removes the float is handed along the whole way, so the float stays
 * until the popup is done with, or goes at once if there is nothing to show.
 */
#include "game/home/visitors/HomeTreasureObject.h"

#include "engine/director/Director.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/base/Text.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {

using namespace rill;
namespace {

// Each branch must see that onClosed is run in the end, since nothing else removes the float.
void present(const HomeTreasure& treasure, Vec2 confettiPosition, const Callback& onClosed) {
    const std::string title = text("home_treasure_object_find_title", "おたから はっけん！");
    const std::string message = HomeTreasureManager::getInstance()->getRewardMessage(treasure);

    if (treasure.getGenreId() == HomeTreasure::Coins) {
        const int coins = treasure.getGrantedAmount();
        // The heap changes only how many coins are seen flying; the amount passed on with them
        // stays the granted one.
        const int flyingCoins = treasure.isCoinHeap() ? 15 : WalletAnimation::kFlyingCoins;
        // Captures by value, because the popup is answered after this function and its reference
        // parameters are gone.
        addToPopupLayer(CommonBonusPopup::createForCoin(title, coins, message))->show([=](CommonBonusPopup* popup) {
            WalletAnimation::postCoinAnimationWithDBChange(coins, flyingCoins);
            popup->close();
            onClosed();
        });
    } else if (treasure.getGenreId() == HomeTreasure::Dia) {
        // The number is copied out, so the popup's callback does not depend on the treasure object
        // later.
        addToPopupLayer(CommonBonusPopup::createForDia(title, treasure.getNum()))
            ->show([dia = treasure.getNum(), onClosed](CommonBonusPopup* popup) {
                WalletAnimation::postDiaAnimationWithDBChange(dia);
                popup->close();
                onClosed();
            });
    } else {
        SoundManager::playGetItemSE();
        AlertView* alert = AlertView::create();
        // The remaining genres have no wallet animation; the alert runs onClosed itself, and the
        // confetti is laid over it.
        alert->showWithCallback(title, message, onClosed);
        place(alert, ConfettiLayer::create(), confettiPosition)->addPapers(30);
    }
}

} // namespace

// The centre is that of the visible area, origin included: an origin of (0, 40) and a size of 640
// by 960 give (320, 520).
HomeTreasureObject::HomeTreasureObject()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool HomeTreasureObject::init() {
    if (!initWaiting("catchorb_red"))
        return false;
    // Starting at 10 degrees and turning by -20 makes the float rock evenly between 10 and -10,
    // two seconds a round.
    setRotation(10);
    auto* swing = EaseSineInOut::create(RotateBy::create(1, -20));
    runForever(this, swing, swing->reverse());
    // The glint's sparks keep to where they were shed, rather than to the rocking float.
    if (auto* glint = ParticleSystemQuad::create("particles/home_catchorb_flash.plist"))
        place(this, glint, getContentSize().center());
    setSwallowTouches(true);
    return true;
}

void HomeTreasureObject::onEnter() {
    ActorBase::onEnter();
    // The burst belongs to entering the scene rather than to init(), when the float is not yet on
    // show.
    Smoke::playBurst(this);
}

void HomeTreasureObject::onTouchEnded(Touch* touch, Event* event) {
    if (isTouched() && tappable_ && isTouchEnabled()) {
        // Cleared before the animation starts, so a second tap during it cannot draw another
        // treasure. It is not set again here, as the float leaves once opened.
        tappable_ = false;
        SoundManager::playTabSE();
        playAnimation("tap", [this] { open(); });
    }
    ActorBase::onTouchEnded(touch, event);
}

void HomeTreasureObject::open() {
    // The callback holds a reference to the float, which keeps it alive for as long as a popup
    // still has to call back.
    const Callback goAway = [self = RefPtr<HomeTreasureObject>(this)] { self->removeFromParent(); };
    const HomeTreasureManager* treasures = HomeTreasureManager::getInstance();
    // The draw may give nothing, so the pointer is tested before the grant, and the popup comes
    // only after a grant that succeeded.
    HomeTreasure* treasure = treasures->drawTreasure();
    // With nothing to draw, the float goes empty-handed. A reward that could not be saved is undone with the time of
    // the opening, so nothing is shown for it, and the treasure is still due at the next visit.
    if (treasure && treasures->grantTreasure(*treasure))
        present(*treasure, visibleCenter_, goAway);
    else
        goAway();
}

} // namespace bramfin
