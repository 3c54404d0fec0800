/*
 * Turns the raw columns of master files into numbers, lists and texts. The list readers share one
 * splitter, and tuples are split twice, by commas and then by colons.
 */
#include "game/data/master/MasterRecord.h"

#include "game/base/DataUtil.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextUtil.h"

namespace bramfin {
namespace {

// The pieces are views into the list, so its text must outlive them. A separator at the very end
// adds no empty piece: "3,5," gives two, while "3,,5" gives three.
std::vector<std::string_view> split(std::string_view list, char separator) {
    std::vector<std::string_view> pieces;
    while (!list.empty()) {
        const auto end = list.find(separator);
        pieces.push_back(list.substr(0, end));
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    }
    return pieces;
}

} // namespace

std::vector<int> parseIntList(std::string_view list, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : split(list, separator))
        numbers.push_back(static_cast<int>(NumberUtil::parseLongLong(piece)));
    return numbers;
}

std::vector<MasterRecord> MasterRecord::load(std::string_view fileName) {
    auto maps = DataUtil::loadMasterData(fileName);
    return {std::make_move_iterator(maps.begin()), std::make_move_iterator(maps.end())};
}

std::int64_t MasterRecord::getInt64(const std::string& column) const {
    return NumberUtil::parseLongLong(getString(column));
}

std::string MasterRecord::getText(const std::string& column) const {
    // The column holds a key, so the text is looked up first and its newlines are converted after.
    return TextUtil::convertNewlines(text(getString(column)));
}

std::vector<int> MasterRecord::getIntList(const std::string& column) const {
    return parseIntList(getString(column));
}

std::vector<std::vector<int>> MasterRecord::getIntTuples(const std::string& column, std::size_t size) const {
    return parseIntTuples(getString(column), size);
}

std::vector<std::vector<int>> parseIntTuples(std::string_view list, std::size_t size) {
    std::vector<std::vector<int>> tuples;
    for (const std::string_view entry : split(list, ',')) {
        // With size 2, "1:40,7,3:25" gives {1, 40} and {3, 25}; the lone 7 is dropped without an
        // error.
        if (auto tuple = parseIntList(entry, ':'); tuple.size() == size)
            tuples.push_back(std::move(tuple));
    }
    return tuples;
}

} // namespace bramfin
