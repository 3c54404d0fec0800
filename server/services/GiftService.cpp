/*
 * Keeps gifts as JSON text in one table and serves them through two authenticated calls, one that
 * lists a player's gifts and one that returns a single gift by its sort key. A gift enters through
 * grantGift, and both calls parse the stored text back into the reply. addGiftService creates the
 * table that the other functions need before it registers the calls.
 */
#include "server/services/GiftService.h"

#include "server/Secrets.h"
#include "server/protocol/Paths.h"
#include "server/services/Services.h"

namespace bramfin::server {
namespace {

// No call confirms that a gift has arrived, so gifts stay listed, and can be handed out again. The save knows which
// of them it has been credited with.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS gifts (
        support_id TEXT NOT NULL,
        sort_key   TEXT NOT NULL,
        content    TEXT NOT NULL,
        PRIMARY KEY (support_id, sort_key)
    ))";

json::Value contentOf(const Database::Row& gift) {
    return json::Value(json::parseObject(gift.text(0)).value());
}

// A player without gifts gets hasItem false and an empty list, not a refusal.
json::Object listGifts(Database& database, const Fields& fields) {
    json::Array items;
    for (const auto& gift : database.run("SELECT content FROM gifts WHERE support_id = ? ORDER BY rowid",
                                         {authenticate(database, fields)}))
        items.push_back(contentOf(gift));
    return {{"hasItem", json::Value(!items.empty())}, {"items", json::Value(items)}};
}

// The support id is part of the lookup, so the sort key of another player's gift is answered as
// not found.
json::Object handOutGift(Database& database, const Fields& fields) {
    const auto gift = database.findRow("SELECT content FROM gifts WHERE support_id = ? AND sort_key = ?",
                                       {authenticate(database, fields), fields.text("sortKey")});
    if (!gift)
        throw kNotFound;
    return {{"itemData", contentOf(*gift)}};
}

} // namespace

bool grantGift(Database& database, std::string_view supportId, Gift gift) {
    if (!database.findRow("SELECT 1 FROM accounts WHERE support_id = ?", {supportId}))
        return false;
    // Replaces whatever key the caller set, and comes before toJson so that the content is built
    // from the gift with its new key.
    gift.sortKey = drawReadableCode();
    database.run("INSERT INTO gifts VALUES (?, ?, ?)", {supportId, gift.sortKey, json::serialize(gift.toJson())});
    return true;
}

void addGiftService(Dispatcher& dispatcher) {
    Database& database = dispatcher.database();
    database.runScript(kSchema);
    dispatcher.addNonceCall(path::kCheckGifts, [&database](auto& fields) { return listGifts(database, fields); });
    dispatcher.addNonceCall(path::kHandOutGift, [&database](auto& fields) { return handOutGift(database, fields); });
}

} // namespace bramfin::server
