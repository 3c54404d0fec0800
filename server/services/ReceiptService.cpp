/*
 * Checks a purchase receipt and records the account it belongs to. The call authenticates the
 * player, verifies the receipt with the configured service key, and only then writes to the table
 * that addReceiptService creates. A query after the write decides whether the purchase is this
 * player's.
 */
#include "server/protocol/Paths.h"
#include "server/protocol/Receipt.h"
#include "server/services/Services.h"

namespace bramfin::server {
namespace {

// A purchase belongs to the first account that shows its receipt. That account may ask again, as a reply can be lost.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS purchases (
        transaction_id TEXT PRIMARY KEY,
        support_id     TEXT NOT NULL,
        product_id     TEXT NOT NULL,
        price          TEXT NOT NULL,
        currency_code  TEXT NOT NULL,
        country_code   TEXT NOT NULL
    ))";

json::Object validateReceipt(Dispatcher& dispatcher, const Fields& fields) {
    Database& database = dispatcher.database();
    const std::string& supportId = authenticate(database, fields);
    const std::string& productId = fields.text("productId");
    const std::string& transactionId = fields.text("transactionId");
    if (!protocol::verifyReceipt(fields.text("receipt"), productId, transactionId, dispatcher.config().serviceKey))
        throw Refusal{Status::Forbidden, error::kForgedReceipt};

    // OR IGNORE leaves the first row of a transaction as it is. If account A has stored T1 and B
    // shows T1, nothing is written, the query below finds no row for B, and B gets a conflict.
    // When A sends T1 again, the query finds A's row and the reply is the same as before.
    database.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?, ?, ?)",
                 {transactionId, supportId, productId, fields.text("price"), fields.text("currencyCode"),
                  fields.text("countryCode")});
    if (!database.findRow("SELECT 1 FROM purchases WHERE transaction_id = ? AND support_id = ?",
                          {transactionId, supportId}))
        throw Refusal{Status::Conflict, error::kReceiptOfAnother};
    return json::ofTexts({{"productId", productId}, {"transactionId", transactionId}});
}

} // namespace

void addReceiptService(Dispatcher& dispatcher) {
    dispatcher.database().runScript(kSchema);
    dispatcher.addNonceCall(path::kValidateReceipt,
                            [&dispatcher](auto& fields) { return validateReceipt(dispatcher, fields); });
}

} // namespace bramfin::server
