/*
 * Wraps one SQLite connection and turns its failures into exceptions. Statements with values go
 * through run, which prepares, binds, steps and finalizes within one call, and findRow keeps the
 * first row of what it returns. transact puts a callback between BEGIN and COMMIT on the same
 * connection, so whatever the callback runs on this object belongs to the transaction.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace bramfin::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

/// SQLite would make the file readable by all. Its logs take after it.
void makePrivateFile(const std::string& path) {
    // O_EXCL makes this fail on a file that exists, which leaves its contents and permissions
    // alone.
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        ::close(file);
}

int bindValue(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL, so an empty view gets a real one. The null destructor means
    // SQLite keeps no copy: the text must outlive the stepping.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The pointer lasts only until the next step, so the bytes are copied into the row.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

std::int64_t Database::Row::number(std::size_t column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
    makePrivateFile(path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, as SQLite may hand out a handle even when opening fails, and the
    // error text is read from it.
    handle_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    runScript("PRAGMA journal_mode = WAL");
}

void Database::runScript(const char* script) {
    check(sqlite3_exec(handle_.get(), script, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(std::string_view sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    // SQLite numbers its placeholders from 1, hence the increment before each use.
    int index = 0;
    for (const auto& value : values)
        check(std::visit([&](auto content) { return bindValue(statement, ++index, content); }, value));

    std::vector<Row> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        check(result);
        rows.push_back(readRow(statement));
    }
    return rows;
}

std::optional<Database::Row> Database::findRow(std::string_view sql, Values values) {
    std::vector<Row> rows = run(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so a wait for another process comes before any work is
    // done. It stands outside the try: a BEGIN that fails has nothing to roll back.
    runScript("BEGIN IMMEDIATE");
    try {
        work();
        runScript("COMMIT");
    } catch (...) {
        // Not checked, since a failure here would replace the exception that is being passed on.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The low byte of an extended code is its primary code: 517 becomes 5, SQLITE_BUSY.
void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW)
        throw DatabaseError(result & 0xFF, handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(result));
}

} // namespace bramfin::server
