/*
 * A gift passes through three stages: a check enters the listed keys in the log with status 0,
 * getUnusedSortKey picks one that still has it, and applyUnusedItem obtains that gift from the
 * server, credits it and sets status 1. The caller has to drive these steps, as a check applies
 * nothing itself. The keys of the last check are held in memory only, so in each run a check must
 * succeed before getUnusedSortKey can return one.
 */
#include "game/services/account/ItemSupportManager.h"

#include "game/base/Settings.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/E.h"
#include "game/services/web/GameServer.h"
#include "server/protocol/ErrorCodes.h"

#include <algorithm>

namespace bramfin {
namespace {

using GameServer::Reply;

constexpr GameServer::Call kCheck{ItemSupportManager::buildCheckPath(), "ItemSupportManager::checkServerItem", true,
                                  true};
constexpr GameServer::Call kHandOut{ItemSupportManager::buildApplyPath(), "ItemSupportManager::applyUnusedItem", true,
                                    true};

bool isWaiting(const std::string& sortKey) {
    return SQLiteBase::queryInt("SELECT 1 FROM item_support_log WHERE sort_key = ? AND status = 0", {sortKey}) == 1;
}

/// The gifts that a reply lists, none without "hasItem"; nothing when it is no such reply.
std::optional<std::vector<Gift>> readItems(const Reply& reply) {
    const auto* hasItem = reply.find<bool>("hasItem");
    const auto* items = reply.find<json::Array>("items");
    std::vector<Gift> gifts;
    // A false "hasItem" settles the answer before "items" is looked at, so such a reply may leave
    // the array out.
    if (hasItem && !*hasItem)
        return gifts;
    if (!hasItem || !items)
        return std::nullopt;
    for (const json::Value& item : *items) {
        const auto gift = item.is<json::Object>() ? Gift::fromJson(item.get<json::Object>()) : std::nullopt;
        // One unreadable entry rejects the whole reply: if the second of three fails, none is
        // noted and the previous list stays.
        if (!gift)
            return std::nullopt;
        gifts.push_back(*gift);
    }
    return gifts;
}

/// All of the listed gifts are noted, or none.
bool saveSortKeys(const std::vector<Gift>& gifts) {
    Transaction transaction;
    for (const Gift& gift : gifts)
        ItemSupportManager::saveSortKey(gift.sortKey);
    return transaction.commit();
}

} // namespace

ItemSupportManager* ItemSupportManager::getInstance() {
    static auto* const instance = new ItemSupportManager;
    return instance;
}

void ItemSupportManager::checkServerItem(CheckCallback callback) {
    GameServer::send(kCheck, GameServer::withAccount(), [this, callback = std::move(callback)](const Reply& reply) {
        const auto items = readItems(reply);
        if (!items)
            return callback(false, false, reply.errorCode, {});
        // The keys must be in the log before they are listed, since a gift without a waiting row
        // is refused by applyItemData.
        if (!saveSortKeys(*items))
            return callback(false, false, error::kCannotSave, {});
        listed_.clear();
        for (const Gift& gift : *items)
            listed_.push_back(gift.sortKey);
        // The flag tells that gifts are listed, not that one is waiting: with two gifts that both
        // have status 1 it is true, yet getUnusedSortKey returns an empty string.
        callback(true, !items->empty(), reply.body, *items);
    });
}

std::string ItemSupportManager::getUnusedSortKey() const {
    // Runs a query per key in the server's order and stops at the first hit: with A used and B and
    // C waiting, it gives B.
    const auto waiting = std::ranges::find_if(listed_, isWaiting);
    return waiting != listed_.end() ? *waiting : std::string();
}

void ItemSupportManager::applyUnusedItem(const std::string& sortKey, ApplyCallback callback) {
    const auto body = GameServer::withAccount(json::ofTexts({{"sortKey", sortKey}}));
    GameServer::send(kHandOut, body, [sortKey, callback = std::move(callback)](const Reply& reply) {
        const auto* item = reply.find<json::Object>("itemData");
        const auto gift = item ? Gift::fromJson(*item) : std::nullopt;
        // Only the gift asked for is credited: another would not be in the log as waiting.
        if (!gift || gift->sortKey != sortKey)
            callback(false, reply.errorCode, {});
        else if (!applyItemData(*gift))
            callback(false, error::kCannotSave, {});
        else
            callback(true, reply.body, *gift);
    });
}

bool ItemSupportManager::applyItemData(const ItemData& item) {
    // Opened before the status is read, so that the test, the credits and the mark form one unit.
    // A second reply for the same gift finds status 1 and credits nothing.
    Transaction transaction;
    if (!isWaiting(item.sortKey))
        return false;
    E* player = E::getInstance();
    if (item.dia > 0)
        player->addDia(item.dia, false, true);
    if (item.coin > 0)
        player->addCoin(item.coin, CoinSource::Unscaled, 0, true);
    if (item.ticket > 0)
        player->addTicket(item.ticket);
    if (item.candy > 0)
        player->addCandy(item.candy);
    if (item.diaMachine)
        player->unlockDiaMachine();
    markUsed(item.sortKey);
    return transaction.commit();
}

bool ItemSupportManager::saveSortKey(const std::string& sortKey) {
    // A gift already credited is listed again by later checks; IGNORE leaves its row at status 1
    // instead of making it waiting again. This depends on sort_key being unique in the table.
    return execute("INSERT OR IGNORE INTO item_support_log (sort_key, status) VALUES (?, 0)", {sortKey});
}

bool ItemSupportManager::markUsed(const std::string& sortKey) {
    return execute("UPDATE item_support_log SET status = 1 WHERE sort_key = ?", {sortKey});
}

std::string ItemSupportManager::buildAuthToken() {
    return Settings::current().authToken;
}

} // namespace bramfin
