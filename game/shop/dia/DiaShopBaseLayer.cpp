/*
 * Runs the window where dia packs and tickets are sold, with one page on show at a time. Once the
 * window is up, didShownAlert credits what is already valid, then has the prices loaded if need
 * be, and goes on to the checks of the backup flag, the terms and the support ID. Store results
 * arrive as notifications, which listenToStore turns into credits, thanks or errors. The HUD is
 * put up before a wait and taken down by whichever answer ends it.
 */
#include "game/shop/dia/DiaShopBaseLayer.h"

#include "game/base/Notifications.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/BackupManager.h"
#include "game/services/web/VersionManager.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "game/shop/dia/DiaShopLayer.h"
#include "game/shop/tickets/TicketShopLayer.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/SupportIdGate.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

void showPurchaseError(std::string_view errorCode) {
    HudLayer::hide();
    AlertView::create()->show(text("in_app_purchase_error_title", "購入エラー"),
                              text("in_app_purchase_error_body",
                                   "ダイヤと引換券購入の処理が\n完了できませんでした。\n処理を再開させるために"
                                   "\nアプリの再起動をお願いします。") +
                                  "\n" + format(text("common_error_code", "エラーID: %s"), errorCode));
}

// Lists the dia first and the rest below. A plain dia pack has only its tickets there, while other
// packs get their extras on a new line, parted by commas.
void presentPack(const InAppPurchaseManager::IAPItemData& item) {
    const std::string rest = describeTickets(item) + (item.isDiaPack() ? "" : "\n" + describeExtras(item, ", "));
    addToPopupLayer(CommonBonusPopup::create(text("diamond_shop_did_buy_title", "購入"), describeDia(item),
                                             format("images/diamond_shop_purchase_icon_diamond_%d.png", item.kind),
                                             rest))
        ->show();
}

} // namespace

bool DiaShopBaseLayer::init() {
    if (!PopupBaseLayer::init())
        return false;
    // Started before the first page is created, so that the offer is already under way when the
    // page is built.
    InAppPurchaseManager::getInstance()->startSpecialOffer();
    window_ = addWindow({602, 872}, skin::kPopup, {426, 590});
    place(window_, fit(bodyLabel(text("diamond_shop_title", "ダイヤショップ"), 34), 520), {301, 834});
    addTab(kPacks, text("common_diamond", "ダイヤ"), 158);
    addTab(kTickets, text("common_ticket", "引換券"), 444);
    // The window reaches lower than the menu's, so its close button stands higher in it: both stand at 111, clear of
    // the back button at the foot of the town's screens.
    place(window_, closeButton(), {301, -43});
    // The window and both tabs have to exist by now, since showPage adds the page to the window
    // and sets the tabs.
    showPage(kPacks);
    listenToStore();
    return true;
}

void DiaShopBaseLayer::addTab(Page page, std::string_view caption, float x) {
    // The tab of the page on show is the one that is disabled.
    auto* tab = repeatable(MenuItemFile::create("images/diamond_shop_tab_off.png", [this, page] { showPage(page); }));
    tab->setDisabledImage(sprite("images/diamond_shop_tab_on.png"));
    tabs_.at(page) = place(window_, captioned(tab, outlinedLabel(caption, 26)), {x, 750});
}

void DiaShopBaseLayer::showPage(Page page) {
    // Pages are not kept: the old one is removed and a new one is built on each switch. On the
    // first call there is none to remove.
    if (page_)
        page_->removeFromParent();
    page_ = page == kPacks ? static_cast<Node*>(DiaShopLayer::create()) : TicketShopLayer::create();
    window_->addChild(page_);
    cascadeOpacity(page_);
    // Disables the tab of the page on show and enables the other, so a tap on the current tab
    // cannot build the same page again.
    for (MenuItemFile* tab : tabs_)
        tab->setEnabled(tab != tabs_.at(page));
}

void DiaShopBaseLayer::listenToStore() {
    // Answers the price request made in didShownAlert. The opening checks wait for it, as they run
    // only once prices are known.
    listen(this, notif::kDidupdateCurrencyData, [this] {
        HudLayer::hide();
        runOpeningChecks();
    });
    listen(this, notif::kDidupdateCurrencyDataFailed, [] {
        HudLayer::hide();
        APIUtils::showError(error::kNoPrices);
    });
    // A failed or deferred payment brings nothing to credit, so only the HUD has to go.
    for (const char* unpaid : {notif::kBuyItemFailed, notif::kBuyItemDeferred})
        listen(this, unpaid, Callback(HudLayer::hide));
    // A completed purchase is credited here but not yet announced. The thanks follow with the
    // notification that it has been applied.
    listen(this, notif::kBuyItemComplete, [this] {
        HudLayer::hide();
        creditPurchases();
    });
    listen(this, notif::kBuyItemDidApplyToDB, [](rill::EventCustom* event) {
        presentPack(
            *InAppPurchaseManager::getInstance()->findItem(rill::valueAt(payloadOf(event), "productId").asString()));
    });
    listen(this, notif::kIAPValidationFailed, [](rill::EventCustom* event) {
        showPurchaseError(rill::valueAt(payloadOf(event), "errorCode").asString());
    });
}

// Credits first, so a purchase that is already valid arrives even without a network. Offline, the
// opening ends there, with no checks and no error.
void DiaShopBaseLayer::didShownAlert() {
    auto* manager = InAppPurchaseManager::getInstance();
    // What is valid already needs neither the store nor the services.
    creditPurchases();
    if (isClosed() || !NetworkUtil::isReachable())
        return;
    if (manager->arePricesKnown())
        return runOpeningChecks();
    // The HUD stays up until one of the two currency listeners hides it, so listenToStore must
    // have run before the request is made.
    HudLayer::show();
    manager->updateCurrencyData();
}

void DiaShopBaseLayer::runOpeningChecks() {
    HudLayer::show();
    // The answer may come after the player has left. The reference keeps the layer alive until
    // then, and the checks go on only if it is still running and open.
    BackupManager::getInstance()->checkBackupFlag([self = RefPtr(this)] {
        HudLayer::hide();
        if (self->isRunning() && !self->isClosed())
            self->checkAccount();
    });
}

// The checks run in a fixed order, and each has to pass before the next: a game that has moved
// closes the shop, updated terms must be dealt with, and then a support ID is required. Only after
// all three are unfinished transactions looked at.
void DiaShopBaseLayer::checkAccount() {
    // What a game buys after it has moved to another device would be erased with it.
    if (SystemData().getBackupDidRestored() == 1)
        return APIUtils::showError(error::kGameHasMoved, [this] { close(); });
    if (VersionManager::getInstance()->isTermsUpdated())
        return showTerms();
    requireSupportId(
        this, [this] { checkUnValidatedItem(); }, [this] { close(); });
}

void DiaShopBaseLayer::showTerms() {
    constexpr int kAboveWindow = 10000;
    Node* cover = place(this, Node::create(), {}, kAboveWindow);
    // Once the terms are done, the cover is removed and checkAccount starts from the top. With the
    // terms no longer reported as updated, it passes on to the support ID.
    router::showTerms(cover, 0, [this, cover] {
        cover->removeFromParent();
        checkAccount();
    });
}

void DiaShopBaseLayer::checkUnValidatedItem() {
    // The store is asked about unfinished transactions only if the manager still holds an item
    // that awaits validation.
    if (InAppPurchaseManager::getInstance()->hasUnvalidatedItem())
        InAppPurchase::sharedInstance()->checkUnfinishedTransaction();
}

// Called on opening and after each completed purchase. If the manager cannot apply what is
// waiting, the player is told to use some dia and come back, and the next opening tries again.
void DiaShopBaseLayer::creditPurchases() {
    if (!InAppPurchaseManager::getInstance()->applyUnusedItems())
        AlertView::create()->show(text("in_app_purchase_error_title", "購入エラー"),
                                  text("diamond_shop_item_waiting_body",
                                       "購入したダイヤを 受け取れなかったよ\nダイヤを使ってから また来てね"));
}

} // namespace bramfin
