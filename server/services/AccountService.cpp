/*
 * Creates accounts and checks the credentials that calls bring. Registration draws a support ID
 * and a secret key, stores the key only as a digest and returns both in clear; authenticate later
 * finds the row by the ID and compares the key with that digest. addAccountService creates the
 * table, so it must run before either.
 */
#include "server/Secrets.h"
#include "server/protocol/Paths.h"
#include "server/services/Services.h"

namespace bramfin::server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        support_id    TEXT PRIMARY KEY NOT NULL,
        secret_digest TEXT NOT NULL,
        is_child      INTEGER NOT NULL,
        created_at    INTEGER NOT NULL
    ))";

json::Object registerAccount(Dispatcher& dispatcher, const Fields& fields) {
    const std::string& isChild = fields.text("isCoppaModeOn");
    if (isChild != "0" && isChild != "1")
        throw kMalformed;

    const std::string supportId = drawReadableCode();
    const std::string secretKey = drawSecret();
    // With a plain INSERT the primary key refuses an ID already taken, where a REPLACE would
    // overwrite that account.
    dispatcher.database().run("INSERT INTO accounts VALUES (?, ?, ?, ?)",
                              {supportId, digestOf(secretKey), isChild, dispatcher.config().now()});
    // This reply is the only chance to learn the secret key, which cannot be read back from its
    // digest.
    return json::ofTexts({{"supportId", supportId}, {"secretKey", secretKey}});
}

} // namespace

const std::string& authenticate(Database& database, const Fields& fields) {
    const std::string& supportId = fields.text("supportId");
    const std::string& secretKey = fields.text("secretKey");
    const auto account = database.findRow("SELECT secret_digest FROM accounts WHERE support_id = ?", {supportId});
    // An unknown ID and a wrong key get the same refusal, so the error code does not tell which
    // IDs exist.
    if (!account || !matchesDigest(secretKey, account->text(0)))
        throw Refusal{Status::Forbidden, error::kUnknownAccount};
    return supportId;
}

void addAccountService(Dispatcher& dispatcher) {
    dispatcher.database().runScript(kSchema);
    dispatcher.addCall(path::kRegisterSupportId,
                       [&dispatcher](const Fields& fields) { return registerAccount(dispatcher, fields); });
}

} // namespace bramfin::server
