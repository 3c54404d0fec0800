/*
 * Moves a save between devices through the game server. An upload exports a copy of the database,
 * encodes it, takes its checksum, deletes the copy and sends the result; a download is verified,
 * written to the same path and imported. Each reply goes to a store function, whose error code,
 * empty on success, decides what the caller's result is told. The restore status in SystemData
 * links the steps: an import marks the migration as pending, migrateServerData moves it on, and
 * checkBackupFlag asks nothing in between.
 */
#include "game/services/account/BackupManager.h"

#include "engine/director/Application.h"
#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "engine/io/WholeFile.h"
#include "engine/math/Scalar.h"
#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/SQLiteDatabase.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/player/E.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/platform/NativeUtils.h"
#include "game/services/web/GameServer.h"
#include "game/services/web/Http.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/ErrorCodes.h"
#include "server/protocol/Paths.h"

#include <ctime>

namespace bramfin {
namespace {

using GameServer::Reply;

constexpr GameServer::Call kRegister{BackupManager::buildRegisterPath(), "BackupManager::registerUserId"};
constexpr GameServer::Call kSave{BackupManager::buildSavePath(), "BackupManager::saveBackupData"};
constexpr GameServer::Call kLoad{BackupManager::buildLoadPath(), "BackupManager::loadBackupData"};
constexpr GameServer::Call kMigrate{BackupManager::buildMigratePath(), "BackupManager::migrateServerData"};

// Belongs in the return statement, after the last setter, so that the values written under the
// transaction are kept together and a failed commit reaches the caller as an error code.
const char* codeOfCommit(Transaction& transaction) {
    return transaction.commit() ? "" : error::kCannotSave;
}

void report(const BackupManager::Result& result, const std::string& errorCode) {
    result(errorCode.empty(), errorCode);
}

template <class Goods>
json::Value typeIdsOf(const Goods& goods) {
    json::Array ids;
    for (const auto* good : goods)
        ids.emplace_back(std::to_string(good->getTypeId()));
    return json::Value(ids);
}

/// What the support desk can see of a save without opening it.
json::Object describeSave() {
    B* fish = B::getInstance();
    // Null when there is no current competition; both IDs are then sent as "0".
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    json::Object facts = json::ofTexts({
        {"playerRank", std::to_string(E::getInstance()->getBreederRank())},
        {"bramfinGeneration", std::to_string(fish->getGeneration())},
        {"bramfinName", fish->getName()},
        {"bramfinPatternId", std::to_string(fish->getPatternId())},
        {"competitionId", std::to_string(match ? match->getId() : 0)},
        {"leagueId", std::to_string(match ? match->getLeagueId() : 0)},
    });
    facts["ownSupportZelkieIds"] = typeIdsOf(SupportZelkieManager::getInstance()->getOwned());
    facts["ownDecoIds"] = typeIdsOf(DecoManager::getInstance()->getOwnedDecos());
    return facts;
}

rill::Data readBackupFile() {
    return rill::readWholeFile(DatabaseManager::getInstance()->getBackupDatabasePath());
}

// Each of these stores what a reply holds, and gives the error code, or the empty text if all went well.

// The ID and its key are the caller's to keep.
std::string storeRegistration(const Reply& reply) {
    // The key is looked up here although it is not stored: registerUserId dereferences it without
    // another check once this function returns the empty text.
    const auto* key = reply.find<std::string>("backupKey");
    const auto* flagHash = reply.find<std::string>("flagHash");
    if (!key || !flagHash)
        return reply.errorCode;
    Transaction transaction;
    SystemData().setBackupFlagHash(*flagHash);
    return codeOfCommit(transaction);
}

std::string storeUpload(const Reply& reply) {
    const auto* isUpdate = reply.find<bool>("isUpdate");
    const auto* timestamp = reply.find<double>("timestamp");
    const auto* flagHash = reply.find<std::string>("flagHash");
    // The hash is required only for a first upload. A reply with isUpdate true may lack it, and
    // the stored hash then stays in force.
    if (!isUpdate || !timestamp || (!*isUpdate && !flagHash))
        return reply.errorCode;
    Transaction transaction;
    if (!*isUpdate)
        SystemData().setBackupFlagHash(*flagHash);
    // The timestamp arrives as a double and is clamped to the range of 32 unsigned bits instead of
    // wrapping round.
    TimeData().setLastBackupTime(rill::saturate<std::uint32_t>(*timestamp));
    return codeOfCommit(transaction);
}

// The connection is closed first, as the save is about to be replaced; the next use of a table opens it again.
std::string storeDownload(const Reply& reply, const std::string& backupKey) {
    // A reply without a message ends here, before the connection is closed.
    if (reply.message.empty())
        return reply.errorCode;
    SQLiteDatabase::close();
    const auto* encoded = reply.find<std::string>("BackupData");
    const auto* checksum = reply.find<std::string>("CheckSum");
    if (!encoded || !checksum)
        return reply.errorCode;
    // Checked before anything is written, so a damaged download neither reaches the disk nor
    // touches the save.
    if (!BackupManager::verifyBackupChecksum(*encoded, *checksum))
        return error::kDamagedDownload;
    return BackupManager::writeAndImportBackup(*encoded, backupKey) ? "" : error::kCannotImport;
}

std::string storeMigration(const Reply& reply) {
    const auto* flagHash = reply.find<std::string>("flagHash");
    if (!flagHash)
        return reply.errorCode;
    // The new hash and the new status share one commit. If the status moved on alone,
    // checkBackupFlag would start asking about the old device's hash and take the answer for this
    // device's.
    Transaction transaction;
    SystemData system;
    system.setBackupFlagHash(*flagHash);
    system.setRestoreStatus(SystemData::kRestoreTexturesPending);
    return codeOfCommit(transaction);
}

struct TimeZone {
    int hoursAhead;
    const char* label;
};

// The zone follows the game's language, not the device's clock settings. The label must match the
// hours, as it is shown for times shifted by them.
TimeZone timeZoneOfLanguage() {
    switch (LanguageUtils::getLanguageType()) {
    case Language::Japanese:
        return {9, "(JST)"};
    case Language::Korean:
        return {9, "(KST)"};
    case Language::TraditionalChinese:
    case Language::SimplifiedChinese:
        return {8, "(UTC+8)"};
    default:
        return {0, "(UTC)"};
    }
}

std::optional<std::tm> lastBackupTime() {
    constexpr UnixTime kSecondsPerHour = 3600;
    const UnixTime stored = TimeData().getLastBackupTime();
    // The shift is added before the conversion to UTC parts, so the parts read as local time and
    // the date rolls over too: 20:00 UTC becomes 05:00 of the next day in Japanese. A stored 0
    // means that no upload was made.
    const std::time_t shifted = stored + timeZoneOfLanguage().hoursAhead * kSecondsPerHour;
    std::tm parts{};
    return stored != 0 && gmtime_r(&shifted, &parts) ? std::optional(parts) : std::nullopt;
}

} // namespace

BackupManager* BackupManager::getInstance() {
    static auto* instance = new BackupManager;
    return instance;
}

std::string BackupManager::encodeBackupFile() {
    const rill::Data file = readBackupFile();
    return file.isNull() ? "" : rill::base64Encode(file);
}

// The digest is taken over the file's raw bytes, not over the Base64 text. verifyBackupChecksum
// therefore decodes first, and the two have to stay alike.
std::string BackupManager::backupFileChecksum() {
    const rill::Data file = readBackupFile();
    return file.isNull() ? "" : rill::MD5::digestHex(rill::asText(file));
}

bool BackupManager::verifyBackupChecksum(const std::string& backupData, const std::string& checkSum) {
    return rill::MD5::digestHex(rill::asText(rill::base64Decode(backupData))) == checkSum;
}

bool BackupManager::writeAndImportBackup(const std::string& backupData, const std::string& backupKey) {
    // The mark arrives with the save, or a kill could leave two devices playing one game.
    const auto markAsRestored = [&backupKey] {
        SystemData system;
        system.setRestoreStatus(SystemData::kRestoreMigrationPending);
        system.setBackupKey(backupKey);
    };
    DatabaseManager* database = DatabaseManager::getInstance();
    // A good import deletes the copy; a failed one leaves it where it was written.
    return rill::writeFileAtomically(database->getBackupDatabasePath(), rill::base64Decode(backupData)) &&
           database->importBackupDatabase(markAsRestored);
}

void BackupManager::checkBackupFlag(std::function<void()> done) const {
    const SystemData system;
    const std::string id = system.getBackupId();
    const std::string flagHash = system.getBackupFlagHash();
    // Until its migration, a restored save holds the old device's hash, and would take itself for the old device.
    if (id.empty() || flagHash.empty() || system.getRestoreStatus() == SystemData::kRestoreMigrationPending) {
        // The callback may be empty, hence the test here and again after the answer.
        if (done)
            done();
        return;
    }
    // Both parts are percent-encoded, so that a hash that the server issued cannot lead the request elsewhere.
    const std::string file =
        format("%s%s/%s", buildFlagBaseUrl(), protocol::percentEncode(id), protocol::percentEncode(flagHash));
    // The hash is copied into the callback, to be compared with the one stored when the answer
    // arrives. A failed request leaves the stored mark as it was.
    http::get(file, [flagHash, done = std::move(done)](const http::Answer& answer) {
        // An answer about a hash that has been replaced meanwhile says nothing about this device's backup.
        if (SystemData now; answer.isOk() && now.getBackupFlagHash() == flagHash) {
            // Going through c_str() ends the comparison at the first zero byte, so bytes after one
            // do not count. Any body other than "disable" means that the save has not moved.
            const bool hasMoved = std::string_view(answer.body.c_str()) == "disable";
            // Also stores false, so a mark set by an earlier check is cleared again.
            now.setBackupDidRestored(hasMoved);
            if (hasMoved)
                post(notif::kDidCheckBackupFlag);
        }
        if (done)
            done();
    });
}

void BackupManager::registerUserId(const std::string& backupId, Result result) const {
    GameServer::send(kRegister, GameServer::withAccount(json::ofTexts({{"userId", backupId}})),
                     [result = std::move(result)](const Reply& reply) {
                         const std::string code = storeRegistration(reply);
                         // The empty code guarantees that storeRegistration found the key in this
                         // same reply.
                         result(code.empty(), code.empty() ? *reply.find<std::string>("backupKey") : code);
                     });
}

// A copy that cannot be made or read is told as such, and nothing is sent.
void BackupManager::saveBackupData(SaveResult result) const {
    const rill::Application* application = rill::Application::getInstance();
    const bool android = application && application->getTargetPlatform() == rill::TargetPlatform::Android;
    // Everything that is not Android is reported as iOS, a desktop or a missing application
    // included.
    const char* osType = android ? "Android" : "iOS";
    DatabaseManager* database = DatabaseManager::getInstance();
    const bool exported = database->exportBackupDatabase();
    const std::string backupData = exported ? encodeBackupFile() : "";
    const std::string checkSum = exported ? backupFileChecksum() : "";
    // Has to follow both reads, as the encoding and the checksum each open the copy. It also runs
    // after a failed export, so no copy stays behind on any path.
    database->deleteBackupDatabase();
    if (backupData.empty() || checkSum.empty()) {
        result(false, false, error::kCannotExport);
        return;
    }
    // The ID, key and hash are read after the export, from the live save and not from the copy.
    const SystemData system;
    json::Object body = json::ofTexts({
        {"backupData", backupData},
        {"checkSum", checkSum},
        {"backupId", system.getBackupId()},
        {"backupKey", system.getBackupKey()},
        {"osType", osType},
        {"flagHash", system.getBackupFlagHash()},
        {"appVersion", NativeUtils::getAppVersionShort()},
    });
    body.emplace("supportData", describeSave());
    GameServer::send(kSave, GameServer::withAccount(std::move(body)), [result = std::move(result)](const Reply& reply) {
        const std::string code = storeUpload(reply);
        // isUpdate is dereferenced only when the code is empty, which storeUpload returns only
        // after finding that field. On failure it is passed as false.
        result(code.empty(), code.empty() && *reply.find<bool>("isUpdate"), code.empty() ? reply.body : code);
    });
}

void BackupManager::loadBackupData(const std::string& backupId, const std::string& backupKey, Result result) const {
    // Unlike the other three calls, this one adds no account: the backup's ID and key are all that
    // it sends. The key is copied into the callback because the import writes it into the restored
    // save.
    GameServer::send(kLoad, json::ofTexts({{"backupId", backupId}, {"backupKey", backupKey}}),
                     [backupKey, result = std::move(result)](const Reply& reply) {
                         report(result, storeDownload(reply, backupKey));
                     });
}

void BackupManager::migrateServerData(Result result) const {
    const SystemData system;
    // Run this after loadBackupData has succeeded: the hash read here is then the one that came
    // with the restored save, and it goes out as the old one. storeMigration replaces it with the
    // hash from the reply.
    const auto body = json::ofTexts({{"backupId", system.getBackupId()}, {"oldFlagHash", system.getBackupFlagHash()}});
    GameServer::send(kMigrate, GameServer::withAccount(body), [result = std::move(result)](const Reply& reply) {
        const std::string code = storeMigration(reply);
        result(code.empty(), code.empty() ? reply.body : code);
    });
}

std::string BackupManager::getLastBackupDateText() {
    const auto time = lastBackupTime();
    // The tm structure counts years from 1900 and months from 0, hence the two corrections.
    return time ? NumberUtil::formatDate(time->tm_year + 1900, time->tm_mon + 1, time->tm_mday) : "-";
}

std::string BackupManager::getLastBackupTimeText() {
    const auto time = lastBackupTime();
    if (!time)
        return "-";
    if (LanguageUtils::getLanguageType() != Language::English)
        return format("%02d:%02d", time->tm_hour, time->tm_min);
    // On the twelve-hour dial noon is 12 p.m. and midnight 12 a.m.
    const int hourOnDial = (time->tm_hour + 11) % 12 + 1;
    return format("%d:%02d %s(US Date Format)", hourOnDial, time->tm_min, time->tm_hour < 12 ? "a.m." : "p.m.");
}

std::string BackupManager::getTimeZoneText() {
    return timeZoneOfLanguage().label;
}

// Drops all slashes at the end. For an empty address, or one of slashes alone, the search gives
// npos, which plus 1 wraps to 0, and the result is empty.
std::string BackupManager::buildServerBaseUrl() {
    const std::string& base = Settings::current().serverUrl;
    return base.substr(0, base.find_last_not_of('/') + 1);
}

std::string BackupManager::buildApiKey() {
    return Settings::current().apiKey;
}

// checkBackupFlag appends the ID directly to this text, so whatever separates the two has to be at
// its end.
std::string BackupManager::buildFlagBaseUrl() {
    return WebAddress::of(path::kBackupFlags);
}

} // namespace bramfin
