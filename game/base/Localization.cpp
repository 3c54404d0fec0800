#include "game/base/Localization.h"

#include "engine/io/FileUtils.h"
#include "game/base/DataUtil.h"
#include "game/base/TextUtil.h"

#include <algorithm>
#include <utility>

namespace bramfin::Localization {
namespace {

constexpr std::string_view kCipherKey = "Words-drift-down-to-Weirmouth-32";
/// A carriage return counts as a blank, so that a file saved with DOS line ends reads as the same texts.
constexpr std::string_view kBlanks = " \t\r";

struct LoadedTexts {
    Language language = Language::None;
    Table table;
    MissingKeyHandler onMissingKey;
};

LoadedTexts& loaded() {
    static LoadedTexts texts;
    return texts;
}

/// An empty table counts as not loaded, so a file that could not be read is tried again.
const Table& currentTable() {
    LoadedTexts& texts = loaded();
    const Language language = LanguageUtils::getLanguageType();
    if (texts.table.empty() || texts.language != language) {
        texts.table = load(language);
        texts.language = language;
    }
    return texts.table;
}

std::string_view trimEnd(std::string_view part, std::string_view unwanted) {
    return part.substr(0, part.find_last_not_of(unwanted) + 1);
}

std::string_view trim(std::string_view part, std::string_view unwanted) {
    part.remove_prefix(std::min(part.find_first_not_of(unwanted), part.size()));
    return trimEnd(part, unwanted);
}

/// What stands between the first and the last quote, or the bare text when there are none.
std::string_view unquote(std::string_view part) {
    if (const auto opening = part.find('"'); opening != std::string_view::npos)
        part.remove_prefix(opening + 1);
    part = trimEnd(part, ";");
    return part.substr(0, part.rfind('"'));
}

void parseLine(std::string_view line, Table& table) {
    const auto holds = [line](std::string_view marker) { return line.find(marker) != std::string_view::npos; };
    if (holds("/*") || holds("//") || !holds("="))
        return;
    const auto equals = line.find('=');
    // Only blanks and quotes are taken from the end of the key, so that "key=text" keeps its whole key.
    const std::string_view key = trim(trim(line.substr(0, equals), kBlanks), "\"");
    table.emplace(key, TextUtil::convertNewlines(unquote(trim(line.substr(equals + 1), kBlanks))));
}

} // namespace

/// The call that loads the file answers as every later one does: with the first definition of the key, and with an
/// empty text where that is what the file gives.
std::string getText(std::string_view key, std::string_view defaultText) {
    const Table& table = currentTable();
    if (const auto found = table.find(key); found != table.end())
        return found->second;
    if (loaded().onMissingKey && !key.empty())
        loaded().onMissingKey(key);
    return std::string(defaultText);
}

bool hasText(std::string_view key) {
    return currentTable().contains(key);
}

void clearCache() {
    loaded().table.clear();
}

void setMissingKeyHandler(MissingKeyHandler handler) {
    loaded().onMissingKey = std::move(handler);
}

Table parse(std::string_view source) {
    Table table;
    for (std::size_t start = 0; start < source.size();) {
        const auto end = std::min(source.find('\n', start), source.size());
        parseLine(source.substr(start, end - start), table);
        start = end + 1;
    }
    return table;
}

Table load(Language language) {
    const rill::Data file = rill::FileUtils::getInstance()->getDataFromFile(getStringFilePath(language));
    return parse(applyCipher(rill::asText(file)));
}

std::string getStringFilePath(Language language) {
    return "localized_strings/" + std::string(LanguageUtils::getInfo(language).stringFile);
}

std::string applyCipher(std::string_view bytes) {
    return DataUtil::xorWithKey(bytes, kCipherKey);
}

} // namespace bramfin::Localization
