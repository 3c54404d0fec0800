#pragma once

#include "engine/core/Data.h"
#include "server/protocol/Paths.h"

#include <functional>
#include <string>
#include <string_view>

namespace bramfin {

/// The calls by which a game moves to another device. Each result comes once, with an error code on failure.
class BackupManager {
public:
    /// `text` is the error code on failure, and what the call gives back on success.
    using Result = std::function<void(bool ok, const std::string& text)>;

    /// `isUpdate` says that the upload replaced an earlier one.
    using SaveResult = std::function<void(bool ok, bool isUpdate, const std::string& text)>;

    static BackupManager* getInstance();

    /// Asks whether this save has been restored on another device, and stores the answer. A yes also posts
    /// notif::kDidCheckBackupFlag. `done` runs whatever comes of it, and at once for a save without a backup.
    void checkBackupFlag(std::function<void()> done = {}) const;

    /// Claims a backup ID, and stores the flag hash that the server issues with it. The result tells the key, which
    /// the caller keeps together with the ID.
    void registerUserId(const std::string& backupId, Result result) const;

    /// Uploads the whole save. The result tells the server's reply.
    void saveBackupData(SaveResult result) const;

    /// Downloads a backup and makes it the save, with its migration pending. A failure leaves the save as it was.
    void loadBackupData(const std::string& backupId, const std::string& backupKey, Result result) const;

    /// Makes this device the backup's only home. The result tells the server's reply.
    void migrateServerData(Result result) const;

    /// When the last upload was made, in the time zone that getTimeZoneText names; "-" before the first.
    static std::string getLastBackupDateText();
    static std::string getLastBackupTimeText();
    static std::string getTimeZoneText();

    /// The steps of the upload and the download. The first two read the backup copy as it lies on disk, each on its
    /// own; an empty text where it cannot be read.
    static std::string encodeBackupFile();
    static std::string backupFileChecksum();
    /// Whether the decoded data have that checksum, letter for letter.
    static bool verifyBackupChecksum(const std::string& backupData, const std::string& checkSum);
    /// Makes the decoded data the save, with `backupKey` and the restore's first step marked in it.
    static bool writeAndImportBackup(const std::string& backupData, const std::string& backupKey);

    /// The game server's address and the key that it asks of a client, as the installation's settings give them: a
    /// desktop build keeps them in its settings file instead of enciphered in the program. So do the flag files'
    /// address and the calls' paths.
    static std::string buildServerBaseUrl();
    static std::string buildApiKey();
    static std::string buildFlagBaseUrl();
    static constexpr std::string_view buildRegisterPath() { return path::kRegisterBackup; }
    static constexpr std::string_view buildSavePath() { return path::kSaveBackup; }
    static constexpr std::string_view buildLoadPath() { return path::kLoadBackup; }
    static constexpr std::string_view buildMigratePath() { return path::kMigrateBackup; }
};

} // namespace bramfin
