#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// One record of a master file, read column by column. A column that it lacks reads as 0 or as empty.
class MasterRecord {
public:
    /// The records of a master file, in file order.
    static std::vector<MasterRecord> load(std::string_view fileName);

    MasterRecord(rill::ValueMap columns) : columns_(std::move(columns)) {}

    int getInt(const std::string& column) const { return rill::valueAt(columns_, column).asInt(); }
    float getFloat(const std::string& column) const { return rill::valueAt(columns_, column).asFloat(); }
    bool getBool(const std::string& column) const { return rill::valueAt(columns_, column).asBool(); }
    std::string getString(const std::string& column) const { return rill::valueAt(columns_, column).asString(); }
    std::int64_t getInt64(const std::string& column) const;

    /// The text whose key the column holds, in the language in force.
    std::string getText(const std::string& column) const;

    /// A column of the form "3,5,8".
    std::vector<int> getIntList(const std::string& column) const;

    /// A column of the form "1:40,3:25". Entries that do not hold exactly `size` numbers are left out.
    std::vector<std::vector<int>> getIntTuples(const std::string& column, std::size_t size) const;

private:
    rill::ValueMap columns_;
};

/// The numbers of a list such as "3,5,8". A piece that is no number gives 0, and the empty text gives none.
std::vector<int> parseIntList(std::string_view list, char separator = ',');
/// The entries of a list parted by commas whose numbers, parted by colons, are `size` in number; in their order.
std::vector<std::vector<int>> parseIntTuples(std::string_view list, std::size_t size);

} // namespace bramfin
