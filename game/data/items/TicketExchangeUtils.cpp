/*
 * Sells the exchange's prizes in the order of their ids. The save holds the id of the next prize;
 * a purchase looks up its row, hands the prize over through grant, moves the id on by one and
 * takes the tickets. All of that shares one transaction, so a refusal halfway leaves neither a
 * free prize nor lost tickets.
 */
#include "game/data/items/TicketExchangeUtils.h"

#include "game/base/Notifications.h"
#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/system/SystemData.h"

#include <algorithm>
#include <ranges>

namespace bramfin::TicketExchangeUtils {
namespace {

bool grant(const TicketExchangeItem& prize) {
    E* player = E::getInstance();
    if (prize.itemId == TicketExchangeItem::kDiaMachine)
        return player->unlockDiaMachine();
    ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(prize.itemId);
    if (!item)
        return false;
    // A coin pack is never put in stock: its coins are paid out at once, and the row's num plays
    // no part.
    if (!item->isCoinPack())
        return item->addOwnNum(prize.num);
    player->addCoin(item->getCoinNum(), CoinSource::Unscaled, item->getFlyingCoinCount(), true);
    return true;
}

} // namespace

std::vector<TicketExchangeItem> loadExchangeList() {
    const bool restored = SystemData().getIsRestoredAnotherOsOwnDiaMachine() != 0;
    // Both columns switch together, so one list's item is never paired with the other's number.
    // The row ids are the same either way, so the saved place in the series keeps its meaning.
    const char* itemIdKey = restored ? "item_id_for_backup_restore" : "item_id";
    const char* numberKey = restored ? "num_for_backup_restore" : "num";
    std::vector<TicketExchangeItem> prizes;
    for (const MasterRecord& record : MasterRecord::load("ticket_exchange_list.json"))
        prizes.push_back({record.getInt("id"), record.getInt(itemIdKey), record.getInt(numberKey)});
    return prizes;
}

int getCurrentItemId() {
    return E::getInstance()->getCurrentTicketItem();
}

std::optional<TicketExchangeItem> buyByTicket() {
    Transaction transaction;
    E* player = E::getInstance();
    const std::vector<TicketExchangeItem> prizes = loadExchangeList();
    // Of rows with the same id, the last counts.
    const auto backwards = prizes | std::views::reverse;
    // After the prize with the highest id, the saved id matches no row and the purchase is
    // refused. In the check below, grant comes last because it already changes the save.
    const auto prize = std::ranges::find(backwards, getCurrentItemId(), &TicketExchangeItem::id);
    // Without the tickets, nothing is given, so that the count never goes below 0.
    if (prize == backwards.end() || player->getTicket() < kPrice || !grant(*prize))
        return std::nullopt;
    player->setCurrentTicketItem(prize->id + 1);
    NewFlagManager::getInstance()->setTicketItemFlag(prize->id + 1);
    player->useTicket(kPrice);
    postAfterCommit(notif::kDidBuyByTicket);
    return transaction.commitWith(*prize);
}

} // namespace bramfin::TicketExchangeUtils
