#pragma once

#include "game/data/database/SQLiteStatement.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace bramfin {

/// Access to the one connection to the save, which outlives the objects of this class. Failures throw
/// std::runtime_error, and doom the open Transaction if there is one.
class SQLiteDatabase {
public:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    /// Opens the save unless the connection is open. A missing file is a failure: it is never made here.
    SQLiteDatabase();

    /// The same for another file. An open connection is used whatever the path.
    explicit SQLiteDatabase(const std::string& path);

    /// Closes the connection, so that the next use opens the file anew.
    static void close();

    SQLiteStatement prepare(std::string_view sql) const;
    void exec(const std::string& sql) const;

    /// The number of rows that the last write touched.
    int getChangedRows() const;

    /// The shared connection's.
    sqlite3* getHandle() const;

    /// Throws for any result but OK, ROW and DONE.
    static void check(int result);

    /// The save's key from the settings, in the raw form x'…' that spares the key derivation.
    static std::string makeKey();

    /// A connection of its own to a file that exists, or to ":memory:" with no key. Throws unless the key fits.
    static Connection connect(const std::string& path, const std::string& key);
};

} // namespace bramfin
