/*
 * Fetches a gift from the support desk and opens the popup that tells the outcome. The work runs
 * through callbacks: startCheck schedules the request, onCheck has the manager apply one unused
 * gift, and onHandOut shows what was credited. The busy indicator goes up once at the start and
 * stays up across both steps, so each path that ends the chain has to hide it.
 */
#include "game/account/support/SupportGifts.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/TextTags.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/ItemSupportManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin::SupportGifts {
namespace {

/// Each check since the launch waits this much longer than the last.
constexpr float kSecondsPerCheck = 0.8f;

std::string title() {
    return text("settings_support", "サポート");
}

// Kinds with an amount of zero get no line: a gift with a dia of 50 and a ticket of 2 adds two
// lines to the message. The machine is a flag and counts as 1, so that it fits the same pattern as
// the amounts.
std::string describe(const Gift& gift) {
    const std::pair<std::string, int> contents[] = {
        {text("common_diamond_machine", "ダイヤ堀り機"), gift.diaMachine ? 1 : 0},
        {text("common_diamond", "ダイヤ"), gift.dia},
        {text("common_ticket", "引換券"), gift.ticket},
        {text("achievement_data_text_candy", "ゼルドロップ"), gift.candy},
        {text("achievement_data_text_coin", "コイン"), gift.coin},
    };
    const std::string line = text("diamond_shop_ticket_item_desc", "[[item_name]] x [[item_num]]");
    std::string message = text("item_support_have_items", "サポートから\nおくりものがあります。\nお受け取りください。");
    for (const auto& [name, amount] : contents) {
        if (amount > 0)
            message += '\n' + replaceItemNumPlaceholder(replaceItemNamePlaceholder(line, name), amount);
    }
    return message;
}

void showError(const std::string& errorCode) {
    HudLayer::hide();
    APIUtils::showError(errorCode);
}

void onHandOut(bool success, const std::string& text, const Gift& item) {
    HudLayer::hide();
    if (success)
        showItemGetPopup(item);
    else
        APIUtils::showError(text);
}

void onCheck(bool success, bool hasItem, const std::string& text, const std::vector<Gift>&) {
    if (!success)
        return showError(text);
    // The list of gifts that came with the answer is not used. The manager's own sort key decides,
    // and an empty key ends in the popup for no gift even when hasItem is true.
    ItemSupportManager* manager = ItemSupportManager::getInstance();
    if (const std::string sortKey = hasItem ? manager->getUnusedSortKey() : ""; !sortKey.empty())
        manager->applyUnusedItem(sortKey, onHandOut);
    else
        showNoItemPopup();
}

} // namespace

void startCheck() {
    // Offline, this returns before the count goes up and the indicator appears, so a failed tap
    // does not lengthen the next wait.
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError();
    ItemSupportManager* manager = ItemSupportManager::getInstance();
    // The count before this check sets its delay: the first runs after 0 seconds, the second after
    // 0.8 and the third after 1.6.
    const int earlier = manager->requestCount++;
    HudLayer::show();
    // A check that still waits under the key takes in no second one.
    rill::Director::getInstance()->getScheduler()->schedule(
        [manager](float) { manager->checkServerItem(onCheck); }, manager, 0, 0,
        kSecondsPerCheck * static_cast<float>(earlier), false, "request");
}

void showItemGetPopup(const Gift& item) {
    // The gift is captured by value, since the button is tapped long after this function has
    // returned and its reference may be gone.
    const auto celebrate = [item](AlertView::Button) {
        if (item.dia > 0)
            WalletAnimation::postDiaAnimationWithDBChange(item.dia);
        if (item.coin > 0)
            WalletAnimation::postCoinAnimationWithDBChange(item.coin);
        if (item.diaMachine)
            TutorialPopup::create(TutorialPopupType::DiaMachine)->open();
    };
    AlertView::create()->showWithButtons(title(), describe(item), text("item_support_ok", "受け取る"), "", celebrate);
}

void showNoItemPopup() {
    // Needed when onCheck comes here with the indicator still up.
    HudLayer::hide();
    AlertView::create()->show(title(), text("item_support_no_items", "お知らせはありません。"));
}

} // namespace bramfin::SupportGifts
