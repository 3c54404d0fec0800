#include "game/services/account/ItemSupportManager.h"

#include "game/base/Settings.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/E.h"
#include "game/services/web/GameServer.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Paths.h"

namespace bramfin::ItemSupportManager {
namespace {

using GameServer::Reply;

constexpr GameServer::Call kCheck{path::kCheckGifts, "ItemSupportManager::checkServerItem", true, true};
constexpr GameServer::Call kHandOut{path::kHandOutGift, "ItemSupportManager::applyUnusedItem", true, true};

bool isWaiting(const std::string& sortKey) {
    return SQLiteBase::queryInt("SELECT 1 FROM item_support_log WHERE sort_key = ? AND status = 0", {sortKey}) == 1;
}

bool markUsed(const std::string& sortKey) {
    return SQLiteBase::execute("UPDATE item_support_log SET status = 1 WHERE sort_key = ?", {sortKey});
}

/// The keys of the gifts that a reply lists; nothing when it is no such reply.
std::optional<std::vector<std::string>> readSortKeys(const Reply& reply) {
    const auto* hasItem = reply.find<bool>("hasItem");
    const auto* items = reply.find<json::Array>("items");
    std::vector<std::string> keys;
    if (hasItem && !*hasItem)
        return keys;
    if (!hasItem || !items)
        return std::nullopt;
    for (const json::Value& item : *items) {
        const auto gift = item.is<json::Object>() ? Gift::fromJson(item.get<json::Object>()) : std::nullopt;
        if (!gift)
            return std::nullopt;
        keys.push_back(gift->sortKey);
    }
    return keys;
}

/// Notes the keys and gives the first that is waiting, or the empty text; nothing when the save fails. Only a gift that
/// the server still lists is asked for, so that one it has handed out already, whose answer was lost, cannot stand in
/// the way of the others for good.
std::optional<std::string> getUnusedSortKey(const std::vector<std::string>& listed) {
    Transaction transaction;
    std::string unused;
    for (const std::string& key : listed) {
        saveSortKey(key);
        if (unused.empty() && isWaiting(key))
            unused = key;
    }
    return transaction.commitWith(unused);
}

void applyUnusedItem(const std::string& sortKey, const Result& result) {
    const auto body = GameServer::withAccount(json::ofTexts({{"sortKey", sortKey}}));
    GameServer::send(kHandOut, body, [sortKey, result](const Reply& reply) {
        const auto* item = reply.find<json::Object>("itemData");
        const auto gift = item ? Gift::fromJson(*item) : std::nullopt;
        // Only the gift asked for is credited: another would not be in the log as waiting.
        if (!gift || gift->sortKey != sortKey)
            result(std::nullopt, reply.errorCode);
        else if (!applyItemData(*gift))
            result(std::nullopt, error::kCannotSave);
        else
            result(gift, "");
    });
}

} // namespace

void fetchGift(Result result) {
    GameServer::send(kCheck, GameServer::withAccount(), [result = std::move(result)](const Reply& reply) {
        const auto listed = readSortKeys(reply);
        const auto unused = listed ? getUnusedSortKey(*listed) : std::nullopt;
        if (!unused)
            result(std::nullopt, listed ? error::kCannotSave : reply.errorCode);
        else if (unused->empty())
            result(std::nullopt, "");
        else
            applyUnusedItem(*unused, result);
    });
}

bool applyItemData(const Gift& gift) {
    Transaction transaction;
    if (!isWaiting(gift.sortKey))
        return false;
    E* player = E::getInstance();
    if (gift.dia > 0)
        player->addDia(gift.dia, false, true);
    if (gift.coin > 0)
        player->addCoin(gift.coin, CoinSource::Unscaled, 0, true);
    if (gift.ticket > 0)
        player->addTicket(gift.ticket);
    if (gift.candy > 0)
        player->addCandy(gift.candy);
    if (gift.diaMachine)
        player->unlockDiaMachine();
    markUsed(gift.sortKey);
    return transaction.commit();
}

std::string buildAuthToken() {
    return Settings::current().authToken;
}

bool saveSortKey(const std::string& sortKey) {
    return SQLiteBase::execute("INSERT OR IGNORE INTO item_support_log (sort_key, status) VALUES (?, 0)", {sortKey});
}

} // namespace bramfin::ItemSupportManager
