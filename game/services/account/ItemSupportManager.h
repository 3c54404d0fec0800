#pragma once

#include "game/data/database/SQLiteBase.h"
#include "server/protocol/Gift.h"
#include "server/protocol/Paths.h"

#include <functional>

namespace bramfin {

/// Fetches the gifts of the support desk. The server lists a gift for ever; the save's log of them, the table
/// "item_support_log", is what has each credited exactly once.
class ItemSupportManager : public SQLiteBase {
public:
    using ItemData = Gift;

    /// On success the text is the reply, and the items those listed (none without "hasItem"); else the error code.
    using CheckCallback =
        std::function<void(bool success, bool hasItem, const std::string& text, const std::vector<ItemData>& items)>;
    /// On success the text is the reply and the item the one credited; else the error code and an empty item.
    using ApplyCallback = std::function<void(bool success, const std::string& text, const ItemData& item)>;

    /// Made on first use, and kept for the rest of the run.
    static ItemSupportManager* getInstance();
    ItemSupportManager() : SQLiteBase("item_support_log") {}

    /// Asks which gifts are waiting, and notes each one listed.
    void checkServerItem(CheckCallback callback);

    /// Has the server hand out that gift, and credits it.
    void applyUnusedItem(const std::string& sortKey, ApplyCallback callback);

    /// Notes a gift as waiting, unless the log knows it.
    static bool saveSortKey(const std::string& sortKey);

    /// The first gift waiting in the log among those that the last check listed; empty when there is none. A gift
    /// that the server no longer hands out cannot stand in the way of the others for good.
    std::string getUnusedSortKey() const;

    static bool markUsed(const std::string& sortKey);

    /// Credits a gift and marks it in the log, both or neither. False as well for a gift that is not waiting there.
    static bool applyItemData(const ItemData& item);

    /// The checks started since the launch; each waits 0.8 s longer than the one before it.
    int requestCount = 0;

    static constexpr std::string_view buildCheckPath() { return path::kCheckGifts; }
    static constexpr std::string_view buildApplyPath() { return path::kHandOutGift; }

    /// The token by which the game server knows this client, from the installation's settings.
    static std::string buildAuthToken();

private:
    std::vector<std::string> listed_;
};

} // namespace bramfin
