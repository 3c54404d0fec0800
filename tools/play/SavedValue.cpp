/*
 * Reads and writes one value of the game's save, named by a table and a key with perhaps a column.
 * The constructor settles which columns hold the key and the value, and `read` and `write` then
 * choose between the game's own accessors and plain SQL by that column and the table. Table and
 * column names are pasted into statements, so both are checked against the database first; keys
 * and values are bound.
 */
#include "tools/play/SavedValue.h"

#include "game/base/Text.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/system/TimeData.h"
#include "tools/play/Command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bramfin::play {
namespace {

/// The keys whose numbers take two rows.
constexpr std::array<std::string_view, 5> kLongKeys{"power", "power_diff_for_gage_animation", "exp", "exp_for_candy",
                                                    "exp_diff_for_gage_animation"};

/// None for a table that does not exist. Names that pass here are fit to go into a statement.
std::vector<std::string> columnsOf(const std::string& table) {
    std::vector<std::string> columns;
    if (SQLiteBase::queryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}) == 1)
        SQLiteBase::query(format("PRAGMA table_info(%s)", table), {},
                          [&](const SQLiteStatement& row) { columns.push_back(row.columnText(1)); });
    return columns;
}

} // namespace

// Members are initialised in the order of their declaration, so `table_` has to be declared before
// `key_` for the words to be read in the right order.
SavedValue::SavedValue(Command& command) : table_(command.word()), key_(command.word()) {
    const auto columns = columnsOf(table_);
    if (columns.empty())
        throw Failure(format("the save has no table \"%s\"", table_));
    // A table with a key column has its value in the second column by default; any other is
    // addressed by rowid, with the first column as the default.
    const bool hasKey = columns[0] == "key" || columns[0] == "type_id";
    keyColumn_ = hasKey ? columns[0] : "rowid";
    column_ = columns[hasKey ? 1 : 0];
    // The first dot splits off a column: "3.name" becomes the key "3" and the column "name".
    if (const auto dot = key_.find('.'); dot != std::string::npos) {
        column_ = key_.substr(dot + 1);
        key_.resize(dot);
    }
    if (std::ranges::count(columns, column_) == 0)
        throw Failure(format("the table \"%s\" has no column \"%s\"", table_, column_));
}

bool SavedValue::isLongNumber() const {
    return std::ranges::count(kLongKeys, key_) > 0;
}

SavedValue::Value SavedValue::read() const {
    const SQLiteBase table(table_);
    if (key_ == "rows")
        return SQLiteBase::queryInt(format("SELECT count(*) FROM %s", table_)).value_or(0);
    if (table_ == TimeData().getTableName())
        return TimeData().getTime(key_);
    if (column_ == "value_int") {
        // Text is tried first, and an empty result falls through to the number.
        if (std::string words = table.getString(key_, false); !words.empty())
            return words;
        return isLongNumber() ? table.getInt64(key_, false) : table.getInt(key_, false);
    }
    Value value;
    SQLiteBase::query(format("SELECT %1$s, typeof(%1$s) FROM %2$s WHERE %3$s = ?", column_, table_, keyColumn_), {key_},
                      [&](const SQLiteStatement& row) {
                          // Whatever SQLite does not call text, NULL included, is read as an
                          // integer. Without a matching row `value` keeps its default.
                          value = row.columnText(1) == "text" ? Value(row.columnText(0)) : Value(row.columnInt(0));
                      });
    return value;
}

void SavedValue::write(const Value& value) const {
    SQLiteBase table(table_);
    const auto* number = std::get_if<std::int64_t>(&value);
    bool written = false;
    if (column_ != "value_int") {
        // The insert makes the row if it is missing and leaves an existing one alone, so the
        // update always has a row to change.
        written = SQLiteBase::execute(format("INSERT OR IGNORE INTO %s (%s) VALUES (?)", table_, keyColumn_), {key_}) &&
                  SQLiteBase::execute(format("UPDATE %s SET %s = ? WHERE %s = ?", table_, column_, keyColumn_),
                                      {toText(value), key_});
    } else if (!number || table_ == TimeData().getTableName()) {
        written = table.setString(key_, toText(value));
    } else {
        // Has to make the same choice as `read`, or a long number would be stored in one form and
        // looked for in another. Other numbers are narrowed to `int`.
        written = isLongNumber() ? table.setInt64(key_, *number) : table.setInt(key_, static_cast<int>(*number));
    }
    // Done before the failure is thrown, so that the caches are dropped even if only a part was
    // written.
    SQLiteBase::discardAllCaches();
    if (!written)
        throw Failure("the save refuses that");
}

std::string SavedValue::toText(const Value& value) {
    return std::visit([](const auto& content) { return format("%s", content); }, value);
}

} // namespace bramfin::play
