/*
 * Keeps one sealed upload per backup ID and tracks which device is the backup's home. Registering
 * an ID gives a backup key and a flag hash. Saving takes both, loading takes the ID and the key,
 * and migrating takes a flag hash, disables all hashes of that backup and issues a new one. A
 * device can fetch its own hash as a file to learn whether it is still enabled. All state lies in
 * the three tables, which are created before the calls are added.
 */
#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "server/Secrets.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/Paths.h"
#include "server/services/Services.h"

#include <algorithm>
#include <cctype>

namespace bramfin::server {
namespace {

// 259200 seconds, counted from the last migration; loading alone does not start the wait.
constexpr std::int64_t kSecondsBetweenRestores = 3 * 24 * 60 * 60;
// Base64 writes 3 bytes as 4 characters, so 16 MiB of text hold at most 12 MiB of file.
constexpr std::size_t kLargestUpload = 16 * 1024 * 1024;

// A flag hash marks a device as the backup's home. Disabled ones are kept: the old device asks after its own, and an
// upload holds the hash that was current when it was made. It holds the account's other secrets too, so it is stored
// sealed with the backup key, which the services have only during a call.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS backups (
        backup_id   TEXT PRIMARY KEY NOT NULL,
        support_id  TEXT NOT NULL,
        key_digest  TEXT NOT NULL,
        migrated_at INTEGER
    );
    CREATE TABLE IF NOT EXISTS uploads (
        backup_id    TEXT PRIMARY KEY NOT NULL,
        saved_at     INTEGER NOT NULL,
        os_type      TEXT NOT NULL,
        app_version  TEXT NOT NULL,
        support_data TEXT NOT NULL,
        check_sum    TEXT NOT NULL,
        data         TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS flags (
        backup_id   TEXT NOT NULL,
        digest      TEXT NOT NULL,
        is_disabled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (backup_id, digest)
    ))";

enum class Flag { Unknown, Enabled, Disabled };

class BackupService {
public:
    explicit BackupService(Dispatcher& dispatcher) : database_(dispatcher.database()), config_(dispatcher.config()) {}

    /// An ID with no upload can be registered again by its owner, who may never have got the first reply.
    json::Object registerId(const Fields& fields) const {
        const std::string& supportId = authenticate(database_, fields);
        const std::string& id = fields.text("userId");
        if (!protocol::isValidBackupId(id))
            throw kMalformed;
        // An upload blocks even the owner: a new key would replace the digest while the upload
        // stayed sealed with the old key, and load could no longer open it.
        if (hasUpload(id) ||
            database_.findRow("SELECT 1 FROM backups WHERE backup_id = ? AND support_id != ?", {id, supportId}))
            throw Refusal{Status::Conflict, error::kBackupIdTaken};

        const std::string key = drawReadableCode();
        // REPLACE ends the key of an earlier registration and clears migrated_at.
        database_.run("REPLACE INTO backups VALUES (?, ?, ?, NULL)", {id, supportId, digestOf(key)});
        return json::ofTexts({{"backupKey", key}, {"flagHash", issueFlag(id)}});
    }

    json::Object save(const Fields& fields) const {
        const std::string& id = requireOwnBackup(fields);
        // The file is sealed with the key as returned here, in capitals, because load unseals with
        // the capitals too, however the key was typed.
        const std::string key = requireKey(id, fields.text("backupKey"));
        if (findFlag(id, fields.text("flagHash")) != Flag::Enabled)
            throw Refusal{Status::Forbidden, error::kBackupMoved};
        const rill::Data file = rill::base64Decode(fields.text("backupData"));
        // The checksum is that of the decoded bytes, not of the base64 text.
        if (file.isNull() || rill::MD5::digestHex(rill::asText(file)) != fields.text("checkSum"))
            throw Refusal{Status::BadRequest, error::kDamagedUpload};

        // Asked before the REPLACE below, after which the answer would always be yes.
        const bool isUpdate = hasUpload(id);
        const std::int64_t now = config_.now();
        database_.run("REPLACE INTO uploads VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {id, now, fields.text("osType"), fields.text("appVersion"),
                       json::serialize(fields.get<json::Object>("supportData")), fields.text("checkSum"),
                       rill::base64Encode(rill::asBytes(seal(rill::asText(file), key)))});
        json::Object message{{"isUpdate", json::Value(isUpdate)}, {"timestamp", json::number(now)}};
        if (!isUpdate)
            message.emplace("flagHash", issueFlag(id));
        return message;
    }

    // Asks for no account: the ID and its key are enough.
    json::Object load(const Fields& fields) const {
        const std::string& id = fields.text("backupId");
        const std::string key = requireKey(id, fields.text("backupKey"));
        // A backup that was never migrated has NULL in migrated_at, which matches no comparison,
        // so it is not held back. After a migration at 1000000, loading is refused until the clock
        // reaches 1259200.
        if (database_.findRow("SELECT 1 FROM backups WHERE backup_id = ? AND migrated_at > ?",
                              {id, config_.now() - kSecondsBetweenRestores}))
            throw Refusal{Status::Conflict, error::kRestoreTooSoon};
        const auto upload = database_.findRow("SELECT data, check_sum FROM uploads WHERE backup_id = ?", {id});
        if (!upload)
            throw Refusal{Status::NotFound, error::kUnknownBackupId};
        // The key has already matched its digest, so a failure here points to the stored data and
        // is answered as a fault, not as a wrong key.
        const auto file = unseal(rill::asText(rill::base64Decode(upload->text(0))), key);
        if (!file)
            throw Refusal{Status::Fault, error::kDamagedUpload};
        return json::ofTexts({{"BackupData", rill::base64Encode(rill::asBytes(*file))}, {"CheckSum", upload->text(1)}});
    }

    /// A disabled hash will do: the upload may be older than the last migration, or a reply may have been lost.
    json::Object migrate(const Fields& fields) const {
        const std::string& id = requireOwnBackup(fields);
        if (findFlag(id, fields.text("oldFlagHash")) == Flag::Unknown)
            throw Refusal{Status::Forbidden, error::kBackupMoved};
        // Must come before issueFlag, or the new hash would be disabled with the rest.
        database_.run("UPDATE flags SET is_disabled = 1 WHERE backup_id = ?", {id});
        database_.run("UPDATE backups SET migrated_at = ? WHERE backup_id = ?", {config_.now(), id});
        return json::ofTexts({{"flagHash", issueFlag(id)}});
    }

    Response serveFlag(std::string_view idAndHash) const {
        // Valid IDs hold only letters and digits, so the first slash is the border: "AB12/xyz"
        // gives "AB12" and "xyz".
        const auto slash = idAndHash.find('/');
        const Flag flag = slash == std::string_view::npos
                              ? Flag::Unknown
                              : findFlag(idAndHash.substr(0, slash), idAndHash.substr(slash + 1));
        if (flag == Flag::Unknown)
            throw kNotFound;
        return {flag == Flag::Disabled ? "disable" : "enable", "text/plain"};
    }

private:
    const std::string& requireOwnBackup(const Fields& fields) const {
        const std::string& supportId = authenticate(database_, fields);
        const std::string& id = fields.text("backupId");
        // Another account's backup gets the same answer as one that does not exist.
        if (!database_.findRow("SELECT 1 FROM backups WHERE backup_id = ? AND support_id = ?", {id, supportId}))
            throw Refusal{Status::NotFound, error::kUnknownBackupId};
        return id;
    }

    /// Keys are issued in capitals, and may be typed in either case. Gives the key as it was issued.
    std::string requireKey(const std::string& id, std::string key) const {
        const auto backup = database_.findRow("SELECT key_digest FROM backups WHERE backup_id = ?", {id});
        if (!backup)
            throw Refusal{Status::NotFound, error::kUnknownBackupId};
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
        if (!matchesDigest(key, backup->text(0)))
            throw Refusal{Status::Forbidden, error::kWrongBackupKey};
        return key;
    }

    bool hasUpload(const std::string& id) const {
        return database_.findRow("SELECT 1 FROM uploads WHERE backup_id = ?", {id}).has_value();
    }

    std::string issueFlag(const std::string& id) const {
        std::string hash = drawSecret();
        // is_disabled is left out and takes its default of 0, so a new hash is enabled at once.
        database_.run("INSERT INTO flags (backup_id, digest) VALUES (?, ?)", {id, digestOf(hash)});
        return hash;
    }

    // The table holds digests, so the hash is digested for the lookup. A hash issued for another
    // ID counts as unknown.
    Flag findFlag(std::string_view id, std::string_view hash) const {
        const auto flag =
            database_.findRow("SELECT is_disabled FROM flags WHERE backup_id = ? AND digest = ?", {id, digestOf(hash)});
        if (!flag)
            return Flag::Unknown;
        return flag->number(0) != 0 ? Flag::Disabled : Flag::Enabled;
    }

    Database& database_;
    const Config& config_;
};

} // namespace

void addBackupService(Dispatcher& dispatcher) {
    dispatcher.database().runScript(kSchema);
    const BackupService service(dispatcher);
    // Each handler keeps its own copy, since the local service ends with this function. The copies
    // hold references, so the dispatcher's database and config must outlive them.
    const auto save = [service](auto& fields) { return service.save(fields); };
    dispatcher.addCall(path::kSaveBackup, save, kLargestUpload);
    dispatcher.addCall(path::kRegisterBackup, [service](auto& fields) { return service.registerId(fields); });
    dispatcher.addCall(path::kLoadBackup, [service](auto& fields) { return service.load(fields); });
    dispatcher.addCall(path::kMigrateBackup, [service](auto& fields) { return service.migrate(fields); });
    dispatcher.addFiles(path::kBackupFlags, [service](auto name, auto&) { return service.serveFlag(name); });
}

} // namespace bramfin::server
