/*
 * Builds one row of the special shop and opens the buy popup from its button. setup tells items
 * from decorations by their type and picks the background, and showItem or showDeco then fills the
 * card. The button's popup answers later, and a purchase refreshes the rows of the table.
 */
#include "game/shop/counters/SpecialShopCell.h"

#include "game/data/items/ConsumableItem.h"
#include "game/data/pond/Deco.h"
#include "game/shop/counters/CounterScene.h"
#include "game/shop/counters/SpecialShopBuyPopup.h"

namespace bramfin {

void SpecialShopCell::setup(Buyable& goods, Size cellSize, TableView* table) {
    if (auto* item = dynamic_cast<ConsumableItem*>(&goods)) {
        begin(table, cellSize, "images/town_detail_diamond_cell_item.png");
        showItem(*item);
    } else {
        begin(table, cellSize,
              goods.isShownInShop() ? "images/town_detail_diamond_cell_zelkie.png"
                                    : "images/town_detail_diamond_cell_zelkie_lock.png");
        showDeco(static_cast<Deco&>(goods));
    }
}

void SpecialShopCell::showItem(ConsumableItem& item) {
    // A coin pack has no line with the number owned, so its picture stands at 82. Other items have
    // that line at 30, and their picture moves up to 94.
    addPicture(format("images/illust_item_s_%d.png", item.getTypeId()), {78, item.isCoinPack() ? 82.f : 94.f});
    addName(item.getName(), 131);
    addDescription(item.getDesc(), {160, 62}, {264, 90});
    if (!item.isCoinPack())
        place(card(),
              fit(bodyLabel(format(text("special_shop_buy_popup_own_num", "所持数: %d"), item.getOwnNum()), 16), 116),
              {78, 30});
    addNewMark(newflag::kConsumableItem(item.getTypeId()));
    addBuyButton(item, 65);
}

void SpecialShopCell::showDeco(Deco& deco) {
    addPicture(format("images/illust_decoration_s_%d.png", deco.getTypeId()));
    addName(deco.getName(), 116);
    addNewMark(newflag::kDecoItem(deco.getTypeId()));
    // A decoration that is not on show gets its bonus and the league that awards it, and returns
    // before a button can be added.
    if (!deco.isShownInShop()) {
        addDescription(deco.getBonusDescription(), {160, 80}, {390, 36});
        addLock(describeLeagueReward(deco.getRewardCompetitionId()));
        return;
    }
    // Without a buy button beside it, the text of an owned decoration can be 390 wide instead of
    // 264.
    addDescription(deco.getBonusDescription(), {160, 58}, {deco.isOwned() ? 390.f : 264.f, 72});
    if (deco.isOwned())
        addOwnedStamp();
    else
        addBuyButton(deco, 58);
}

void SpecialShopCell::addBuyButton(Buyable& goods, float y) {
    // Captures the good and the table but not the cell, because cells are reused and this one may
    // show another good by the time the popup answers.
    const auto offer = [&goods, table = table()] {
        SpecialShopBuyPopup::create(&goods)->showWithCallback([table](bool bought) {
            if (bought)
                refreshRows(table);
        });
    };
    addDiaButton(text("special_shop_buy_popup_buy", "購入する"), goods.getPrice(), offer, y);
}

} // namespace bramfin
