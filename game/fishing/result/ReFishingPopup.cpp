/*
 * Asks whether to let the catch go, and takes the payment only as the last step. init lays out the
 * question, the diamonds held and the two buttons. Confirming runs reFishing, which shows a
 * farewell alert, and the answer to that alert runs payAndLeave, which pays, reports the spending
 * and fades to a new fishing scene. The payment can still be refused at that point, and then the
 * popup is closed but the scene behind it stays.
 */
#include "game/fishing/result/ReFishingPopup.h"

#include "game/base/LanguageUtils.h"
#include "game/base/NumberUtil.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/E.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/pond/FishingScene.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

bool ReFishingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 618});
    place(window, bodyLabel(text("re_fishing_popup_title", "つりなおし"), 32), {286, 579});
    // German needs the fit: its question is 550 wide (Japanese 543), and would run into the window's rim.
    place(window,
          fit(bodyLabel(text("re_fishing_popup_desc", "つりぼりに もどって\nもういちど べつのトロップを つりますか？"),
                        28),
              520),
          {290, 450});
    place(window, patternListButton("images/fishing_result_again_btn_patternlist.png", {136, 29}), {285, 346});

    Node* purse = place(window, panel(skin::kItemBox, {470, 88}), {286, 224});
    // The caption ends at 200 and the amount starts at 253, so neither a longer translation nor a
    // larger number closes the gap between them.
    place(purse, bodyLabel(text("common_confirm_popup_own_num", "所持数:"), 28), {200, 43}, anchor::kRight);
    place(purse, diaAmount(bodyLabel(NumberUtil::formatNumber(E::getInstance()->getDiamond()), 32), 12), {253, 43},
          Vec2{0, 0});

    constexpr Size kButtonSize{236, 96};
    auto* cancel = MenuItemFile::createScale9(skin::kSquareButton, kButtonSize, [this] { close(); });
    Label* cancelCaption = outlinedLabel(text("re_fishing_popup_cancel", "キャンセル"), 28, kDarkGreenOutline, 4);
    place(cancel, LabelUtil::addOutlineBehind(cancelCaption), {118, 51});
    place(window, withCancelSound(cancel), {162, 90});
    auto* confirm = MenuItemFile::createScale9(skin::kSquareButton, kButtonSize, [this] { reFishing(); });
    place(window,
          withReFishingPrice(confirm, text("re_fishing_popup_ok", "つりなおす"), text("re_fishing_popup_price", "%d")),
          {418, 90});
    return true;
}

void ReFishingPopup::reFishing() {
    auto* farewell = AlertView::create();
    const Language language = LanguageUtils::getLanguageType();
    if (language == Language::English || language == Language::French || language == Language::German)
        farewell->setButtonKerning(0);
    // There is one button caption and the callback ignores which button was pressed, so any answer
    // leads to the payment. The RefPtr keeps this popup alive for as long as the alert holds the
    // callback.
    farewell->showWithButtons(text("re_fishing_finish_popup_title", "おわかれ"),
                              text("re_fishing_finish_popup_body", "釣ったトロップを\nにがしました。\nげんきでね！"),
                              text("re_fishing_finish_popup_ok", "つりぼりへ"), {},
                              [self = RefPtr(this)](AlertView::Button) { self->payAndLeave(); });
}

// Goes on using the popup after close(), which is sound because the callback in reFishing still
// holds a reference to it.
void ReFishingPopup::payAndLeave() {
    close();
    // Read ahead of the payment, so that the reports below carry the price as it stood before
    // anything was charged.
    const int price = FishingManager::create()->getReFishingPrice();
    // The fish stays caught, and nothing is charged. The save has told the player why: a second alert would name
    // another cause.
    if (!career::payForReFishing())
        return;
    // Reached only after a successful payment. The same amount is reported twice, once by the
    // number of tries (a count of 3 gives "num_3") and once under the total for all diamonds, so a
    // change to one report usually concerns the other.
    AnalyticsUtils::trackSpend("dia_consume_re_fishing",
                               format("num_%d", FishingManager::create()->getReFishingCount()), price);
    AnalyticsUtils::trackSpend("dia_consume_all", "re_fishing", price);
    fadeToScene(FishingScene::createScene(FishingScene::kNewFish, false), kFishingFadeSeconds);
}

} // namespace bramfin
