/*
 * Lists the packs on sale and opens the buying popup for the one tapped. refresh() copies the
 * manager's list into items_, and the table builds its rows from that copy. Currency updates, a
 * changed number of packs and credited purchases all lead back to refresh().
 */
#include "game/shop/dia/DiaShopLayer.h"

#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/data/player/E.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "game/ui/town/GoodsFittings.h"
#include "game/ui/town/TownDetailSceneBase.h"

namespace bramfin {

void DiaShopCell::setup(const InAppPurchaseManager::IAPItemData& item, Size cellSize, TableView* table,
                        const OnTap& onTap) {
    begin(table, cellSize, item.isDiaPack() ? "images/diamond_shop_cell.png" : "images/diamond_shop_cell_special.png");
    addPicture(format("images/diamond_shop_purchase_icon_diamond_%d.png", item.kind));
    addName(describeDia(item), 111, 246);
    addRemark(describeTickets(item) + (item.isDiaPack() ? "" : "\n" + describeExtras(item, "\n")), {160, 54},
              {246, 74});
    if (!item.isDiaPack())
        addCountdown();

    MenuItemFile* button = addButton("images/town_detail_diamond_cell_btn_blue.png", onTap, item.isDiaPack() ? 69 : 58);
    place(button, fit(outlinedLabel(describePrice(item), 24, {65, 99, 115}, 3), 104), {59, 46});
}

void DiaShopCell::addCountdown() {
    Label* clock = place(card(), boxed(bodyLabel("", 17, {232, 72, 54}), {132, 26}), {473, 116});
    const auto update = [clock] {
        const int left = InAppPurchaseManager::getInstance()->getSpecialOfferSecondsLeft();
        // For example, 3725 seconds read 1:02:05, from 3725 / 3600 = 1, 3725 % 3600 / 60 = 2 and
        // 3725 % 60 = 5.
        clock->setString(format(text("diamond_shop_special_time_left", "あと%d:%02d:%02d"), left / 3600,
                                left % 3600 / 60, left % 60));
    };
    listen(clock, notif::kSecTick, update);
    update();
}

bool DiaShopLayer::init() {
    if (!DiaShopPage::init())
        return false;
    listen(this, notif::kDidupdateCurrencyData, [this] {
        // Emptying the list first makes the row counts differ in refresh(), so the table is
        // redrawn even when the same number of packs comes back with other contents.
        items_.clear();
        refresh();
    });
    listen(this, notif::kSecTick, [this] {
        if (InAppPurchaseManager::getInstance()->getItemsOnSale().size() != items_.size())
            refresh();
    });
    refresh();
    return true;
}

void DiaShopLayer::offer(const InAppPurchaseManager::IAPItemData& item) {
    DiaShopBuyPopup* popup = DiaShopBuyPopup::create(item);
    popup->setDelegate(this);
    popup->showWithCallback();
}

// This plays only the sound. The figures on the page are renewed by the listener that
// DiaShopPage::init() sets up.
void DiaShopLayer::didBuy(const InAppPurchaseManager::IAPItemData&) {
    SoundManager::playBuyShopDiaSE();
}

void DiaShopLayer::refresh() {
    const auto* manager = InAppPurchaseManager::getInstance();
    setHolding(NumberUtil::formatDia(E::getInstance()->getDiamond()), kDiaPriceIcon);
    setFootnote(format(text("diamond_shop_left_num", "あと%s個まで 購入できるよ"),
                       NumberUtil::formatDia(std::max(manager->getLeftPurchasableDia(), 0))));
    // The new list must be in place before the reload, which takes both row count and cells from
    // it. An equal count leaves the table as it is.
    const std::size_t rowsBefore = std::exchange(items_, manager->getItemsOnSale()).size();
    if (rowsBefore != items_.size())
        getTable()->reloadData();
}

rill::extension::TableViewCell* DiaShopLayer::tableCellAtIndex(TableView* table, int index) {
    auto* cell = reusedCell<DiaShopCell>(table);
    // The tap handler holds its own copy of the pack, as refresh() may replace items_ while the
    // row is still showing.
    cell->setup(items_.at(index), kCellSize, table, [this, item = items_.at(index)] { offer(item); });
    return cell;
}

} // namespace bramfin
