#include "game/data/database/SQLiteStatement.h"

#include "game/data/database/SQLiteDatabase.h"
#include "game/data/database/Transaction.h"

#include <sqlite3.h>

namespace bramfin {

static_assert(SQLiteStatement::kRow == SQLITE_ROW && SQLiteStatement::kDone == SQLITE_DONE);

void SQLiteStatement::Finalizer::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

// A bind that fails throws, like every other call: a write would otherwise store NULL in the value's place.

void SQLiteStatement::bindText(std::string_view value, int index) {
    // A null pointer, which an empty view may hold, would bind NULL.
    const char* bytes = value.empty() ? "" : value.data();
    SQLiteDatabase::check(
        sqlite3_bind_text(handle_.get(), index, bytes, static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

void SQLiteStatement::bindInt(std::int64_t value, int index) {
    SQLiteDatabase::check(sqlite3_bind_int64(handle_.get(), index, value));
}

void SQLiteStatement::bind(SqlValues values) {
    int index = 0;
    for (const auto& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            bindInt(*number, ++index);
        else
            bindText(std::get<std::string_view>(value), ++index);
    }
}

int SQLiteStatement::step() {
    // SQLite may have ended a failed transaction by itself, and a write would then stand alone.
    const bool isRefused = Transaction::hasFailed() && !sqlite3_stmt_readonly(handle_.get());
    const int result = isRefused ? SQLITE_ABORT : sqlite3_step(handle_.get());
    SQLiteDatabase::check(result);
    return result;
}

int SQLiteStatement::columnInt(int column) const {
    return sqlite3_column_int(handle_.get(), column);
}

std::string SQLiteStatement::columnText(int column) const {
    const unsigned char* bytes = sqlite3_column_text(handle_.get(), column);
    return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

} // namespace bramfin
