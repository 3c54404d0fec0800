#include "game/shop/tickets/DiaMachinePopup.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"
#include "game/data/player/E.h"
#include "game/shop/tickets/DiaMachineCutin.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

DiaMachinePopup::~DiaMachinePopup() {
    if (secTickListener_)
        getEventDispatcher()->removeEventListener(secTickListener_);
}

bool DiaMachinePopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {426, 578});
    place(window, bodyLabel(text("diamond_machine_popup_title", "ダイヤ堀り機"), 34), {304, 770});
    place(window, bodyLabel(text("diamond_machine_popup_desc", "ダイヤを 100 個入手できるよ"), 26), {301, 692});
    place(window, sprite("images/menu_diamondmachine_img.png"), {301, 501});

    Node* plate = place(window, sprite("images/menu_diamondmachine_time_bg.png"), {301, 252});
    place(plate, bodyLabel(text("diamond_machine_popup_next", "次の堀り出しまで"), 28), {247, 110});
    timeLabel_ = place(plate, bodyLabel("", 48), {245, 53});

    digButton_ =
        place(window, MenuItemFile::create("images/menu_diamondmachine_btn.png", [this] { start(); }), {301, 94});
    digButton_->setDisabledImage(sprite("images/menu_diamondmachine_btn_disable.png"));
    setReady(E::getInstance()->isDiaMachineReady());
    place(window, closeButton(), {301, -64});

    secTickListener_ = getEventDispatcher()->addCustomEventListener(
        notif::kSecTick, [this](rill::EventCustom*) { updateRemainingTime(); });
    updateRemainingTime();
    return true;
}

void DiaMachinePopup::updateRemainingTime() {
    const int shown = std::max(E::getInstance()->getDiaMachineRemaining() - 1, 0);
    if (shown != 0) {
        timeLabel_->setString(format("%02d:%02d:%02d", shown / 3600, shown % 3600 / 60, shown % 60));
        return;
    }
    timeLabel_->setString("00:00:00");
    setReady(true);
}

void DiaMachinePopup::setReady(bool ready) {
    // A button that has fired stays spent, so one popup digs once.
    digButton_->setEnabled(ready);
    refreshButtonLabel();
}

void DiaMachinePopup::refreshButtonLabel() {
    if (Node* old = digButton_->getChildByName("buttonLabel"))
        old->removeFromParent();
    const Color3B outline = digButton_->isEnabled() ? palette::kGreenOutline : Color3B(91, 91, 91);
    Label* caption = place(
        digButton_, outlinedLabel(text("diamond_machine_popup_start", "ダイヤを掘り出す"), 30, outline), {247, 49});
    caption->setName("buttonLabel");
    LabelUtil::addOutlineBehind(caption);
}

void DiaMachinePopup::start() {
    // A popup on its way out is gone before the dig ends, and the dig's end calls back into it.
    if (isClosed())
        return;
    // For the same reason, while the curtain lasts neither a tap nor the back key can close this popup.
    auto* curtain = rill::LayerColor::create(Color4B(0, 0, 0, 0));
    swallowTouches(curtain);
    takeBackKey(curtain);
    addToPopupLayer(curtain);

    const auto onEnd = [this, curtain] {
        run(curtain, rill::FadeOut::create(1), rill::RemoveSelf::create());
        collect();
    };
    curtain->runAction(rill::FadeIn::create(1));
    // Above the curtain. Its own cover is black at first, so the screen goes dark at once.
    auto* cutin = DiaMachineCutin::create();
    addToPopupLayer(cutin);
    cutin->startAnimation(onEnd);
}

void DiaMachinePopup::collect() {
    const bool saved = E::getInstance()->receiveDiaMachineDia();
    updateRemainingTime();
    post(notif::kMenuBadgeRefresh);
    if (saved) {
        setReady(false);
        return;
    }
    // Nothing was credited and the machine is still ready, so the button is armed again for another try.
    digButton_->resetActivated();
    APIUtils::showError(APIUtils::kSaveFailedCode);
}

} // namespace bramfin
