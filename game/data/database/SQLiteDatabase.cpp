#include "game/data/database/SQLiteDatabase.h"

#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/Transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace bramfin {
namespace {

/// Each commit is one synced append to the write-ahead log. Savepoints keep their journals in memory, since
/// temporary files are not enciphered.
constexpr const char* kConnectionSettings =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA temp_store=MEMORY";

SQLiteDatabase::Connection& sharedConnection() {
    static SQLiteDatabase::Connection connection;
    return connection;
}

void run(sqlite3* handle, const char* sql) {
    SQLiteDatabase::check(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr));
}

} // namespace

void SQLiteDatabase::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

SQLiteDatabase::SQLiteDatabase()
    : SQLiteDatabase(sharedConnection() ? std::string() : DatabaseManager::getInstance()->getDatabasePath()) {}

SQLiteDatabase::SQLiteDatabase(const std::string& path) {
    if (!sharedConnection()) {
        Connection connection = connect(path, makeKey());
        run(connection.get(), kConnectionSettings);
        sharedConnection() = std::move(connection);
    }
}

sqlite3* SQLiteDatabase::getHandle() const {
    return sharedConnection().get();
}

void SQLiteDatabase::close() {
    sharedConnection().reset();
}

SQLiteStatement SQLiteDatabase::prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(getHandle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return SQLiteStatement(statement);
}

void SQLiteDatabase::exec(const std::string& sql) const {
    if (Transaction::hasFailed())
        check(SQLITE_ABORT);
    run(getHandle(), sql.c_str());
}

int SQLiteDatabase::getChangedRows() const {
    return sqlite3_changes(getHandle());
}

void SQLiteDatabase::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    Transaction::fail();
    throw std::runtime_error(format("SQLite validation error: result code is %d", result));
}

std::string SQLiteDatabase::makeKey() {
    // The settings may hold the digits in either case; the library reads both alike.
    std::string digits = Settings::current().databaseKey;
    std::ranges::transform(digits, digits.begin(), [](unsigned char digit) { return std::tolower(digit); });
    return "x'" + digits + "'";
}

SQLiteDatabase::Connection SQLiteDatabase::connect(const std::string& path, const std::string& key) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // A failed open keeps no handle, so that the next use tries the file again.
    Connection connection(handle);
    check(result);
    if (!key.empty()) {
        check(sqlite3_key(handle, key.data(), static_cast<int>(key.size())));
        // A wrong key shows only when something is read. Read at once, so that a save that cannot be opened is never
        // taken for a connection, nor a backup for a save.
        run(handle, "SELECT count(*) FROM sqlite_master");
    }
    return connection;
}

} // namespace bramfin
