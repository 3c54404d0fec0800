#include "game/data/database/SQLiteBase.h"

#include "engine/core/Log.h"
#include "engine/io/MD5.h"
#include "game/base/Text.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/Masked.h"
#include "game/data/database/Transaction.h"

#include <map>
#include <utility>

namespace bramfin {

struct SQLiteBase::Caches {
    std::map<std::string, MaskedInt> integers;
    std::map<std::string, std::string> texts;
    std::map<std::string, MaskedInt64> bigNumbers;

    /// By table. Entries are never removed, as accessors point at them.
    static std::map<std::string, Caches>& all() {
        static std::map<std::string, Caches> tables;
        return tables;
    }
};

namespace {

unsigned cacheRevision = 0;

constexpr std::int64_t kBigUnit = 1'000'000'000;

std::string smallKey(std::string_view key) {
    return format("DBKeySmallSegment_%s", key);
}

std::string bigKey(std::string_view key) {
    return format("DBKeyBigSegment_%s", key);
}

/// The cached value, or else what `load` gives, which is cached unless the load failed.
template <class T, class Cache, class Load>
T readThrough(Cache& cache, std::string_view key, bool useCache, Load load) {
    const std::string cacheKey = SQLiteBase::makeCacheKey(key);
    if (const auto found = cache.find(cacheKey); useCache && found != cache.end())
        return found->second;
    const std::optional<T> value = load();
    if (value)
        cache[cacheKey] = *value;
    return value.value_or(T{});
}

} // namespace

// The first accessor does not make a missing save: start-up does, before any accessor, since only start-up holds the
// key and can tell the player why a save cannot be opened.
SQLiteBase::SQLiteBase(std::string tableName) : tableName_(std::move(tableName)), caches_(&Caches::all()[tableName_]) {}

std::string SQLiteBase::getDatabasePath() {
    return DatabaseManager::getInstance()->getDatabasePath();
}

bool SQLiteBase::resetDatabase() {
    return DatabaseManager::getInstance()->resetDatabase();
}

int SQLiteBase::getInt(std::string_view key, bool useCache) const {
    // A key with no row is not cached: it is asked for again until it has one.
    return readThrough<int>(caches_->integers, key, useCache, [&] {
        std::optional<int> value;
        query(format("SELECT value_int FROM %s WHERE key=?", tableName_), {key},
              [&](const SQLiteStatement& row) { value = value.value_or(row.columnInt(0)); });
        return value;
    });
}

/// A missing row is cached as 0; a failed read is not, so that it is tried again.
int SQLiteBase::getValue(std::string_view key) const {
    return readThrough<int>(caches_->integers, key, true,
                            [&] { return queryInt(format("SELECT value FROM %s WHERE key=?", tableName_), {key}); });
}

std::string SQLiteBase::getString(std::string_view key, bool useCache) const {
    return readThrough<std::string>(caches_->texts, key, useCache, [&] {
        std::optional<std::string> value;
        query(format("SELECT value_str FROM %s WHERE key=?", tableName_), {key},
              [&](const SQLiteStatement& row) { value = value.value_or(row.columnText(0)); });
        return value;
    });
}

/// The unit itself stays whole in the small segment. A negative number, which no caller stores, goes whole into the
/// small segment where it fits, rather than being split as the huge unsigned number of its bits, which reads back as
/// another value.
SQLiteBase::Int64Segments SQLiteBase::splitInt64(std::int64_t value, std::string_view key) {
    const std::int64_t big = value > kBigUnit ? value / kBigUnit : 0;
    return {static_cast<int>(big), bigKey(key), static_cast<int>(value - big * kBigUnit), smallKey(key)};
}

std::int64_t SQLiteBase::getInt64(std::string_view key, bool useCache) const {
    const std::string cacheKey = makeCacheKey(key);
    if (const auto found = caches_->bigNumbers.find(cacheKey); useCache && found != caches_->bigNumbers.end())
        return found->second;
    const unsigned revision = cacheRevision;
    const int small = getInt(smallKey(key), useCache);
    const std::int64_t value = getInt(bigKey(key), useCache) * kBigUnit + small;
    // A read that failed is not cached, so that it is tried again.
    if (cacheRevision == revision)
        caches_->bigNumbers[cacheKey] = value;
    return value;
}

int SQLiteBase::getColumn(std::string_view column, int typeId, int absent, std::string_view cacheName) const {
    return readThrough<int>(caches_->integers, makeIdKey(cacheName.empty() ? column : cacheName, typeId), true, [&] {
        return queryInt(format("SELECT %s FROM %s WHERE type_id=?", column, tableName_), {typeId}, absent);
    });
}

bool SQLiteBase::setInt(std::string_view key, int value) {
    if (!updateOrInsert("value_int", "?1", "key", {value, key}))
        return false;
    setIntCacheOnly(key, value);
    return true;
}

bool SQLiteBase::setString(std::string_view key, std::string_view value) {
    if (!updateOrInsert("value_str", "?1", "key", {value, key}))
        return false;
    setStringCacheOnly(key, value);
    return true;
}

bool SQLiteBase::setInt64(std::string_view key, std::int64_t value) {
    Transaction transaction;
    const Int64Segments segments = splitInt64(value, key);
    setInt(segments.smallKey, segments.small);
    setInt(segments.bigKey, segments.big);
    // Only what was saved is cached: an undone transaction empties the caches.
    setInt64CacheOnly(key, value);
    return transaction.commit();
}

bool SQLiteBase::addInt(std::string_view key, int amount) {
    clearIntCache(key);
    return updateOrInsert("value_int", "max(-2147483648, min(2147483647, ifnull(value_int, 0) + ?1))", "key",
                          {amount, key});
}

bool SQLiteBase::setColumn(std::string_view column, int typeId, int value) {
    clearIntCache(makeIdKey(column, typeId));
    return updateOrInsert(column, "?1", "type_id", {value, typeId});
}

bool SQLiteBase::addToColumn(std::string_view column, int typeId, int amount, std::string_view cacheName) {
    clearIntCache(makeIdKey(cacheName.empty() ? column : cacheName, typeId));
    return updateOrInsert(column, format("%s + ?1", column), "type_id", {amount, typeId});
}

bool SQLiteBase::updateOrInsert(std::string_view column, std::string_view newValue, std::string_view keyColumn,
                                SqlValues valueAndKey) {
    // The row is looked for first, and then changed or made.
    bool exists = false;
    if (!queryFirstRow(format("SELECT * FROM %s WHERE %s = ?2", tableName_, keyColumn), valueAndKey,
                       [&](const SQLiteStatement&) { exists = true; }))
        return false;
    if (exists)
        return execute(format("UPDATE %s SET %s = %s WHERE %s = ?2", tableName_, column, newValue, keyColumn),
                       valueAndKey);
    return execute(format("INSERT INTO %s (%s, %s) VALUES (?1, ?2)", tableName_, column, keyColumn), valueAndKey);
}

void SQLiteBase::setIntCacheOnly(std::string_view key, int value) {
    caches_->integers[makeCacheKey(key)] = value;
}

void SQLiteBase::setStringCacheOnly(std::string_view key, std::string_view value) {
    caches_->texts[makeCacheKey(key)] = value;
}

void SQLiteBase::setInt64CacheOnly(std::string_view key, std::int64_t value) {
    caches_->bigNumbers[makeCacheKey(key)] = value;
}

void SQLiteBase::clearIntCache(std::string_view key) {
    caches_->integers.erase(makeCacheKey(key));
}

void SQLiteBase::clearStringCache(std::string_view key) {
    caches_->texts.erase(makeCacheKey(key));
}

void SQLiteBase::clearInt64Cache(std::string_view key) {
    caches_->bigNumbers.erase(makeCacheKey(key));
}

void SQLiteBase::clearCaches() {
    *caches_ = {};
}

void SQLiteBase::discardAllCaches() {
    for (auto& [table, caches] : Caches::all())
        caches = {};
    ++cacheRevision;
}

unsigned SQLiteBase::getCacheRevision() {
    return cacheRevision;
}

bool SQLiteBase::execute(std::string_view sql, SqlValues values) {
    return !Transaction::hasFailed() && query(sql, values, [](const SQLiteStatement&) {});
}

bool SQLiteBase::query(std::string_view sql, SqlValues values,
                       const std::function<void(const SQLiteStatement&)>& onRow) {
    return stepRows(sql, values, onRow, false);
}

bool SQLiteBase::queryFirstRow(std::string_view sql, SqlValues values,
                               const std::function<void(const SQLiteStatement&)>& onRow) {
    return stepRows(sql, values, onRow, true);
}

bool SQLiteBase::stepRows(std::string_view sql, SqlValues values,
                          const std::function<void(const SQLiteStatement&)>& onRow, bool firstOnly) {
    try {
        SQLiteStatement statement = openDatabase().prepare(sql);
        statement.bind(values);
        while (statement.step() == SQLiteStatement::kRow) {
            onRow(statement);
            if (firstOnly)
                break;
        }
        return true;
    } catch (const std::exception& error) {
        onQueryError(error);
        return false;
    }
}

std::optional<int> SQLiteBase::queryInt(std::string_view sql, SqlValues values, int absent) {
    std::optional<int> first;
    if (!query(sql, values, [&](const SQLiteStatement& row) { first = first.value_or(row.columnInt(0)); }))
        return std::nullopt;
    return first.value_or(absent);
}

std::string SQLiteBase::makeIdKey(std::string_view name, int id) {
    return format("%s_%d", name, id);
}

std::string SQLiteBase::makeCacheKey(std::string_view key) {
    return rill::MD5::digestHex(key);
}

void SQLiteBase::onQueryError(const std::exception& error) {
    Transaction::fail();
    // Whatever is being worked out from the failed read must not be kept.
    ++cacheRevision;
    rill::log("Save: %s", error.what());
    GameDataDelegate::current().saveFailed();
}

} // namespace bramfin
