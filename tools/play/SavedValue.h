#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace bramfin::play {

class Command;

/// One value of the save, named by TABLE KEY. In a table of records KEY is an id, or "ID.COLUMN" for another column
/// than the first. In any table "rows" is the number of rows.
class SavedValue {
public:
    using Value = std::variant<std::int64_t, std::string>;

    explicit SavedValue(Command& command);

    Value read() const;
    void write(const Value& value) const;

    static std::string toText(const Value& value);

private:
    bool isLongNumber() const;

    std::string table_;
    std::string key_;
    std::string keyColumn_;
    std::string column_;
};

} // namespace bramfin::play
