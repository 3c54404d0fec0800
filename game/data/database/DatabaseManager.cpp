/*
 * Creates, opens, exports and imports the save, building each new file as a draft that is renamed
 * over its target. Helpers report trouble by throwing, and attempt turns that into false for
 * replaceFile, writeToDraft and open. The shared connection is the state to watch: it must let go
 * of one file before it turns to another or a rename replaces the one it holds, which is what
 * releaseSave is for. Once a different save is in place, adoptSave brings the language, the
 * catalogues and the level cap into line with it.
 */
#include "game/data/database/DatabaseManager.h"

#include "engine/io/FileTrouble.h"
#include "engine/io/FileUtils.h"
#include "game/base/DataUtil.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/NewGame.h"
#include "game/data/career/Reload.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace bramfin {
namespace {

constexpr const char* kSaveName = "t246M3174j0DIW3paRp42G6e5SUX6Q6h";
constexpr const char* kBackupName = "nsEB85YxIi32jw24sPow99FWNjc3DHbc";

using Connection = SQLiteDatabase::Connection;

rill::FileUtils& files() {
    return *rill::FileUtils::getInstance();
}

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

template <class Work>
bool attempt(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // Also dooms an open Transaction and tells the game that saving failed, so false here is
        // more than a quiet result.
        SQLiteBase::onQueryError(error);
        return false;
    }
}

/// A log left by another file of the same name would be played into the new one.
void removeLogsOf(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        files().removeFile(path + suffix);
}

/// Has `fill` complete an empty file beside `path`, and then moves that file into place.
template <class Fill>
bool replaceFile(const std::string& path, Fill fill) {
    const std::string draft = path + ".new";
    removeLogsOf(draft);
    const bool replaced = attempt([&] {
        require(files().writeDataToFile(rill::Data(), draft), "cannot make a file");
        fill(draft);
        // The old file's logs go only once the draft is complete. The shared connection must have
        // released that file by now, or writes still in its log would be lost if the rename
        // failed.
        removeLogsOf(path);
        require(files().renameFile(draft, path), "cannot move a file into place");
    });
    files().removeFile(draft);
    removeLogsOf(draft);
    return replaced;
}

std::string queryText(const Connection& database, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    SQLiteDatabase::check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    SQLiteStatement statement(handle);
    return statement.step() == SQLiteStatement::kRow ? statement.columnText(0) : "";
}

/// An empty file is a sound database under any key, so the content is looked at too.
Connection openSoundSave(const std::string& path, const std::string& key) {
    Connection save = SQLiteDatabase::connect(path, key);
    require(queryText(save, "PRAGMA quick_check") == "ok", "the file is damaged");
    require(!queryText(save, "SELECT key FROM user_data LIMIT 1").empty(), "the file holds no player");
    return save;
}

void copyPages(const Connection& from, const Connection& to) {
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    require(backup != nullptr, "cannot begin a copy");
    // -1 copies all pages in one step. The result is judged only after sqlite3_backup_finish,
    // which must run to free the backup; a busy or locked step does not show in what finish
    // returns, hence the second test.
    const int result = sqlite3_backup_step(backup, -1);
    SQLiteDatabase::check(sqlite3_backup_finish(backup));
    require(result == SQLITE_DONE, "the copy is incomplete");
}

/// The way through memory is what changes the key.
void copySave(const std::string& from, const std::string& fromKey, const std::string& to, const std::string& toKey) {
    const Connection memory = SQLiteDatabase::connect(":memory:", "");
    // The source is checked before the target is opened, so a damaged save fails with the draft
    // still empty.
    copyPages(openSoundSave(from, fromKey), memory);
    copyPages(memory, SQLiteDatabase::connect(to, toKey));
}

/// Folds the write-ahead log into the file that the shared connection has open, and lets go of that file.
void releaseSave() {
    SQLiteDatabase::close();
    SQLiteBase::discardAllCaches();
}

/// Has the shared connection, and with it every table, work on a draft for the length of one transaction.
void writeToDraft(const std::string& path, const std::function<void()>& write) {
    releaseSave();
    // A failure is held back here so that the release below runs either way; otherwise the tables
    // would stay on the draft.
    const bool written = attempt([&] {
        const SQLiteDatabase database(path);
        Transaction transaction;
        write();
        require(transaction.commit(), "cannot write to the new save");
    });
    releaseSave();
    // A log that is still there may hold pages not yet in the file, and the rename would leave
    // them behind.
    require(written && !files().isFileExist(path + "-wal"), "the new save is incomplete");
}

void writeNewGame(const std::string& path) {
    writeToDraft(path, [] {
        SQLiteDatabase().exec(DataUtil::readSchemaScript());
        require(initNewGameData(), "cannot write a new game");
    });
}

/// Brings everything in memory into line with the save on disk.
void adoptSave() {
    // The caches go first, so that the language is read from the new save. The language is set
    // before the reload, as records take their texts already translated when they are built.
    releaseSave();
    LanguageUtils::setPickedLanguage(SystemData().getLanguageType());
    reloadGameData();
    B::getInstance()->ensureLevelCap();
}

} // namespace

DatabaseManager* DatabaseManager::getInstance() {
    static DatabaseManager* const instance = new DatabaseManager;
    return instance;
}

std::string DatabaseManager::getDatabasePath() const {
    return files().getWritablePath() + kSaveName;
}

std::string DatabaseManager::getBackupDatabasePath() const {
    return files().getWritablePath() + kBackupName;
}

std::string DatabaseManager::getBackupKey() const {
    // Export and import both take the key from here, so a backup can be read back only while this
    // setting stays the same.
    return format("x'%s'", Settings::current().backupKey);
}

DatabaseManager::OpenResult DatabaseManager::open() {
    releaseSave();
    const std::string path = getDatabasePath();
    if (std::error_code error; std::filesystem::is_directory(path, error))
        return OpenResult::Blocked;
    // A save made here has already been adopted inside resetDatabase, so this branch skips
    // adoptSave.
    if (!files().isFileExist(path))
        return createDatabaseIfMissing() ? OpenResult::Created : OpenResult::CannotCreate;
    // A save that cannot be opened is called damaged only when nothing else explains it.
    if (!attempt([&] { openSoundSave(path, SQLiteDatabase::makeKey()); }))
        return rill::findFileTrouble(path) == rill::FileTrouble::None ? OpenResult::Unreadable : OpenResult::Blocked;
    adoptSave();
    return OpenResult::Opened;
}

std::string DatabaseManager::describeFailure(OpenResult result, const std::string& settingsFile) const {
    using enum rill::FileTrouble;
    const std::string save = getDatabasePath();
    const std::string folder = std::filesystem::path(save).parent_path();
    if (result == OpenResult::Unreadable)
        return format("The save %s is damaged, or the \"database_key\" in %s is not its key.", save, settingsFile);
    if (result == OpenResult::CannotCreate)
        return format("The save %s cannot be written.", save);
    // The disk is looked at afresh, so trouble that has passed since open gives None and leads to
    // the last message.
    switch (rill::findFileTrouble(save)) {
    case IsAFolder:
        return format("The save %s is a folder, not a file. Move that folder elsewhere, and start Bramfin again: "
                      "with no save there, it begins a new game.",
                      save);
    case FileLocked:
        return format("The save %s may not be read and written by this user. It has not been changed: give this user "
                      "the right to read and write it, and start Bramfin again.",
                      save);
    case FolderLocked:
        return format("The folder %s cannot be written, so the save in it cannot be opened. The save has not been "
                      "changed: make the folder writable (it may lie on a disk that is mounted read-only), and start "
                      "Bramfin again.",
                      folder);
    case DiskFull:
        return format("The disk that holds the save %s is full, so the save cannot be opened. It has not been "
                      "changed: free some space on that disk, and start Bramfin again.",
                      save);
    case None:
        break;
    }
    return format("The save %s cannot be opened just now. It has not been changed: start Bramfin again.", save);
}

bool DatabaseManager::createDatabaseIfMissing() {
    return !files().isFileExist(getDatabasePath()) && resetDatabase();
}

bool DatabaseManager::resetDatabase() {
    const bool replaced = replaceFile(getDatabasePath(), writeNewGame);
    // The managers have seen the draft, even if it came to nothing.
    if (files().isFileExist(getDatabasePath()))
        adoptSave();
    return replaced;
}

bool DatabaseManager::exportBackupDatabase() {
    // The save is read through a connection of its own and stays in place, so nothing needs
    // adopting afterwards.
    return replaceFile(getBackupDatabasePath(), [this](const std::string& draft) {
        copySave(getDatabasePath(), SQLiteDatabase::makeKey(), draft, getBackupKey());
    });
}

bool DatabaseManager::importBackupDatabase(const std::function<void()>& amend) {
    const bool replaced = replaceFile(getDatabasePath(), [&](const std::string& draft) {
        copySave(getBackupDatabasePath(), getBackupKey(), draft, SQLiteDatabase::makeKey());
        if (amend)
            writeToDraft(draft, amend);
        // Without amend, the shared connection may still have the old save open, and replaceFile
        // is about to delete that save's logs.
        releaseSave();
    });
    if (replaced) {
        // The backup goes only when the new save is in place, so a kill before this leaves a
        // backup that can be imported again.
        deleteBackupDatabase();
        adoptSave();
    }
    return replaced;
}

void DatabaseManager::deleteBackupDatabase() {
    files().removeFile(getBackupDatabasePath());
    removeLogsOf(getBackupDatabasePath());
}

} // namespace bramfin
