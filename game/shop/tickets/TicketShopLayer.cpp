/*
 * Draws the ticket prizes as rows whose state follows from the current item id: lower ids are
 * received, the equal one is on offer and higher ones are locked. Tapping the offer asks for
 * confirmation, buys through TicketExchangeUtils and presents what came back. The purchase code
 * does not touch the layer; the layer listens for kDidBuyByTicket and refreshes itself.
 */
#include "game/shop/tickets/TicketShopLayer.h"

#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/tickets/TicketConfirmPopup.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"
#include "game/ui/town/TownDetailSceneBase.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {
namespace {

using TicketExchangeUtils::kPrice;

/// Null for the dia machine.
const ConsumableItem* itemOf(const TicketExchangeItem& prize) {
    return ConsumableItemManager::getInstance()->getItem(prize.itemId);
}

std::string nameOf(const TicketExchangeItem& prize) {
    const ConsumableItem* item = itemOf(prize);
    if (!item)
        return text("common_diamond_machine", "ダイヤ堀り機");
    // prize.num counts for ordinary items only; a coin pack goes by its own name.
    return item->isCoinPack() ? item->getName() : describeItems(item->getTypeId(), prize.num);
}

void present(const TicketExchangeItem& prize) {
    const std::string title = text("diamond_shop_ticket_buy_popup_title", "交換");
    const ConsumableItem* item = itemOf(prize);
    if (!item)
        TutorialPopup::create(TutorialPopupType::DiaMachine)->open();
    else if (item->isCoinPack())
        addToPopupLayer(CommonBonusPopup::createForCoin(title, item->getCoinNum()))->show();
    else
        addToPopupLayer(CommonBonusPopup::createForItem(title, item->getTypeId(), prize.num))->show();
}

void offerExchange() {
    auto* question = TicketConfirmPopup::create(kPrice);
    // The callback captures nothing, so it does not depend on the cell that was tapped, which the
    // table may have reused by then.
    question->show([](bool yes) {
        if (!yes)
            return;
        // The prize presented is the one the purchase hands back, not the one in the tapped row.
        // An empty result ends in the save error, with no sound and no prize popup.
        const auto prize = TicketExchangeUtils::buyByTicket();
        if (!prize)
            return APIUtils::showError(APIUtils::kSaveFailedCode);
        SoundManager::playBuyShopDiaSE();
        present(*prize);
    });
    addToPopupLayer(question);
}

} // namespace

void TicketShopCell::setup(const TicketExchangeItem& prize, Size cellSize, TableView* table) {
    const int current = TicketExchangeUtils::getCurrentItemId();
    const ConsumableItem* item = itemOf(prize);
    // With a current id of 4, prize 3 gets the normal cell and a stamp, 4 the exchange button, and
    // 5 the lock cell without a description.
    begin(table, cellSize, prize.id > current ? "images/diamond_shop_cell_lock.png" : "images/diamond_shop_cell.png");
    addPicture(item ? format("images/illust_item_s_%d.png", item->getTypeId())
                    : "images/diamond_shop_icon_machine.png");
    addName(nameOf(prize), 111, prize.id == current ? 246 : 370);
    if (prize.id > current)
        return addLock(text("diamond_shop_ticket_cell_locked", "前の景品を交換すると解放"), 340);

    const std::string about =
        item ? item->getDesc() : text("diamond_machine_popup_desc", "ダイヤを 100 個入手できるよ");
    addDescription(about, {160, 52}, {prize.id == current ? 246.f : 370.f, 72});
    if (prize.id < current)
        return addOwnedStamp();
    addNewMark(newflag::kTicketItem(prize.id));
    addPlainButton(text("diamond_shop_ticket_cell_exchange", "交換する"), std::to_string(kPrice), kTicketPriceIcon,
                   [] { offerExchange(); });
}

bool TicketShopLayer::init() {
    // The list is filled before the base class sets itself up, so the table callbacks, which read
    // prizes_, find it complete however early they are called.
    prizes_ = TicketExchangeUtils::loadExchangeList();
    if (!DiaShopPage::init())
        return false;
    listen(this, notif::kDidBuyByTicket, [this] { refresh(); });
    refresh();
    scrollToRow(TicketExchangeUtils::getCurrentItemId() - 2);
    return true;
}

void TicketShopLayer::onExit() {
    DiaShopPage::onExit();
    // The id is read on leaving, so a prize that became current through an exchange on this page
    // loses its mark as well.
    NewFlagManager::getInstance()->clearFlag(newflag::kTicketItem(TicketExchangeUtils::getCurrentItemId()));
}

void TicketShopLayer::refresh() {
    setHolding(NumberUtil::formatNumber(E::getInstance()->getTicket()), kTicketPriceIcon);
    setFootnote(text("diamond_shop_ticket_desc", "引換券は ダイヤを購入すると もらえるよ"));
    GoodsCell::refreshRows(getTable());
}

rill::extension::TableViewCell* TicketShopLayer::tableCellAtIndex(TableView* table, int index) {
    auto* cell = reusedCell<TicketShopCell>(table);
    // A reused cell may have shown another prize, so setup works out the whole look from the prize
    // and the current id.
    cell->setup(prizes_.at(index), kCellSize, table);
    return cell;
}

} // namespace bramfin
