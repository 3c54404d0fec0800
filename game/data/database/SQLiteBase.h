#pragma once

#include "game/data/database/SQLiteDatabase.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace bramfin {

/// The name of a row in a key/value table, with the type of its value: int, an enumeration, std::uint64_t or
/// std::string.
template <class T>
struct SaveKey {
    std::string_view name;
};

/// An accessor of one table of the save.
///
/// Nothing here throws: a read that fails gives 0 or the empty text, a write that fails gives false, and either
/// dooms the open Transaction. All accessors of a table share one cache, so none can miss another's write.
class SQLiteBase {
public:
    /// The table's name goes into the statements as it is, so it must come from the code.
    explicit SQLiteBase(std::string tableName = {});

    const std::string& getTableName() const { return tableName_; }
    /// The file of the save, which every table is in.
    static std::string getDatabasePath();
    /// Replaces the save by that of a new game, for every accessor.
    static bool resetDatabase();

    /// The value of a key, from the cache if it is there. A key with no row reads as 0 or the empty text.
    template <class T>
    T get(SaveKey<T> key) const {
        return read(key, true);
    }

    /// The value of a key from the table; the cache is refreshed.
    template <class T>
    T fetch(SaveKey<T> key) const {
        return read(key, false);
    }

    template <class T>
    bool set(SaveKey<T> key, const std::type_identity_t<T>& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return setString(key.name, value);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return setInt64(key.name, static_cast<std::int64_t>(value));
        else
            return setInt(key.name, static_cast<int>(value));
    }

    /// Changes what get() gives, and leaves the table alone.
    template <class T>
    void setCache(SaveKey<T> key, const std::type_identity_t<T>& value) {
        if constexpr (std::is_same_v<T, std::string>)
            setStringCacheOnly(key.name, value);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            setInt64CacheOnly(key.name, static_cast<std::int64_t>(value));
        else
            setIntCacheOnly(key.name, static_cast<int>(value));
    }

    template <class T>
    void clearCache(SaveKey<T> key) {
        if constexpr (std::is_same_v<T, std::string>)
            clearStringCache(key.name);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            clearInt64Cache(key.name);
        else
            clearIntCache(key.name);
    }

    int getInt(std::string_view key, bool useCache = true) const;
    std::string getString(std::string_view key, bool useCache = true) const;
    std::int64_t getInt64(std::string_view key, bool useCache = true) const;

    /// The column "value" of a key's row, for the table of achievements. It is cached as an integer under the key.
    int getValue(std::string_view key) const;

    bool setInt(std::string_view key, int value);
    bool setString(std::string_view key, std::string_view value);

    /// Stores a number from 0 to about 2.1e18 as two rows, in one transaction.
    bool setInt64(std::string_view key, std::int64_t value);

    /// The two rows of a 64-bit number: the quotient and the remainder of its division by 1000000000.
    struct Int64Segments {
        int big = 0;
        std::string bigKey;
        int small = 0;
        std::string smallKey;
    };
    static Int64Segments splitInt64(std::int64_t value, std::string_view key);

    /// Adds to an integer without reading it first, and stops at the ends of its range.
    bool addInt(std::string_view key, int amount);

    void setIntCacheOnly(std::string_view key, int value);
    void setStringCacheOnly(std::string_view key, std::string_view value);
    void setInt64CacheOnly(std::string_view key, std::int64_t value);
    void clearIntCache(std::string_view key);
    void clearStringCache(std::string_view key);
    void clearInt64Cache(std::string_view key);
    void clearCaches();

    /// Runs a statement that writes. Drop the cache entries that it outdates.
    static bool execute(std::string_view sql, SqlValues values = {});

    /// Runs a query and shows each row to `onRow`.
    static bool query(std::string_view sql, SqlValues values, const std::function<void(const SQLiteStatement&)>& onRow);
    /// Steps a query once, and shows `onRow` the row that this gives, if it gives one.
    static bool queryFirstRow(std::string_view sql, SqlValues values,
                              const std::function<void(const SQLiteStatement&)>& onRow);

    /// The first column of a query's first row; `absent` when there is no row, and nothing when the query fails.
    static std::optional<int> queryInt(std::string_view sql, SqlValues values = {}, int absent = 0);

    /// For tables with one row per `type_id`: a column of a type's row, through the cache, or `absent` with no row.
    /// The cache files it as "name_typeId", where the name is the column's unless `cacheName` gives another.
    int getColumn(std::string_view column, int typeId, int absent = 0, std::string_view cacheName = {}) const;

    /// These make the row when it is missing; addToColumn then starts from 0.
    bool setColumn(std::string_view column, int typeId, int value);
    bool addToColumn(std::string_view column, int typeId, int amount, std::string_view cacheName = {});

    /// Empties the caches of all tables, as the save has changed behind them.
    static void discardAllCaches();

    /// Counts those changes, and failed statements. Whoever keeps a value worked out from the save keeps this with it.
    static unsigned getCacheRevision();

    /// "name_id": the key of a value that belongs to one record.
    static std::string makeIdKey(std::string_view name, int id);

    /// Cached values are filed under a digest, so that no key's name stands in memory beside its value.
    static std::string makeCacheKey(std::string_view key);

    static SQLiteDatabase openDatabase() { return {}; }

    /// Logs a failed statement and dooms the open transaction.
    static void onQueryError(const std::exception& error);

private:
    struct Caches;

    /// Steps a query, showing each row to `onRow`, or only the first.
    static bool stepRows(std::string_view sql, SqlValues values,
                         const std::function<void(const SQLiteStatement&)>& onRow, bool firstOnly);

    template <class T>
    T read(SaveKey<T> key, bool useCache) const {
        if constexpr (std::is_same_v<T, std::string>)
            return getString(key.name, useCache);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return static_cast<T>(getInt64(key.name, useCache));
        else
            return static_cast<T>(getInt(key.name, useCache));
    }

    /// `newValue` is an SQL expression over the row and ?1. A row that has to be made takes ?1 itself.
    bool updateOrInsert(std::string_view column, std::string_view newValue, std::string_view keyColumn,
                        SqlValues valueAndKey);

    std::string tableName_;
    Caches* caches_ = nullptr;
};

} // namespace bramfin
