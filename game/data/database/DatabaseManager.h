#pragma once

#include <functional>
#include <string>

namespace bramfin {

/// Makes, copies and replaces the files of the save. A new file is always built beside the save and moved into its
/// place when complete, so a failure or a kill at any moment leaves the old save or the new one.
///
/// None of this may be called inside a Transaction.
class DatabaseManager {
public:
    enum class OpenResult {
        Opened,
        Created,
        /// There is a save, but it is damaged or its key is another. It is left alone, and the game must not go on.
        Unreadable,
        /// The system keeps the save from being opened: a folder stands in its place, or its folder cannot be written,
        /// or the disk is full. It is left alone, and the game must not go on.
        Blocked,
        CannotCreate,
    };

    static DatabaseManager* getInstance();

    std::string getDatabasePath() const;
    std::string getBackupDatabasePath() const;
    std::string getBackupKey() const;

    /// Readies the save, making it at the first launch, and puts the stored language in force. Start-up calls this
    /// once the settings are loaded and the bundle can be read, before it uses any record.
    OpenResult open();

    /// Why `open` gave that result, and what the player can do about it, naming the files. The key is in
    /// `settingsFile`. For a result other than Opened and Created.
    std::string describeFailure(OpenResult result, const std::string& settingsFile) const;

    /// Whether a save with the values of a new game was made by this call.
    bool createDatabaseIfMissing();

    /// Replaces the save by that of a new game.
    bool resetDatabase();

    /// Writes the backup file: the whole save under the backup key.
    bool exportBackupDatabase();

    /// Replaces the save by the backup file's content and deletes that file. A failure changes neither.
    /// `amend` may write to the new save, through the usual tables, before that takes the old one's place, so that a
    /// kill in between cannot leave the new save without what `amend` writes.
    bool importBackupDatabase(const std::function<void()>& amend = {});

    void deleteBackupDatabase();
};

} // namespace bramfin
