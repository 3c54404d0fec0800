#include "game/base/Localization.h"

#include "engine/io/FileUtils.h"
#include "game/base/DataUtil.h"
#include "game/base/TextUtil.h"

#include <algorithm>
#include <utility>

namespace bramfin::Localization {
namespace {

constexpr std::string_view kCipherKey = "Words-drift-down-to-Weirmouth-32";
constexpr std::string_view kBlanks = " \t";

struct LoadedTexts {
    Language language = Language::None;
    Table table;
    MissingKeyHandler onMissingKey;
};

LoadedTexts& loaded() {
    static LoadedTexts texts;
    return texts;
}

Table parseRemembering(std::string_view source, std::string_view wanted, std::string* lastWanted);

/// An empty table counts as not loaded, so a file that could not be read is tried again. A call that loads the file
/// is told so, with the text of the last line that defines `wanted`. A table of another language is loaded again too:
/// taking in a save (an import, a reset) puts the save's language in force without emptying the table.
const Table& currentTable(std::string_view wanted = {}, bool* loadedNow = nullptr, std::string* lastWanted = nullptr) {
    LoadedTexts& texts = loaded();
    const Language language = LanguageUtils::getLanguageType();
    const bool loading = texts.table.empty() || texts.language != language;
    if (loading) {
        const rill::Data file = rill::FileUtils::getInstance()->getDataFromFile(getStringFilePath(language));
        texts.table = parseRemembering(applyCipher(rill::asText(file)), wanted, lastWanted);
        texts.language = language;
    }
    if (loadedNow)
        *loadedNow = loading;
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

/// The key stands before the character that precedes the first "=", which is the blank of " = ".
void parseLine(std::string_view line, Table& table, std::string_view wanted, std::string* lastWanted) {
    const auto holds = [line](std::string_view marker) { return line.find(marker) != std::string_view::npos; };
    if (holds("/*") || holds("//") || !holds("="))
        return;
    const auto equals = line.find('=');
    const std::string_view key = trim(trim(line.substr(0, equals == 0 ? 0 : equals - 1), kBlanks), "\"");
    std::string text = TextUtil::convertNewlines(unquote(trim(line.substr(equals + 1), kBlanks)));
    if (lastWanted && key == wanted)
        *lastWanted = text;
    table.emplace(key, std::move(text));
}

Table parseRemembering(std::string_view source, std::string_view wanted, std::string* lastWanted) {
    Table table;
    for (std::size_t start = 0; start < source.size();) {
        const auto end = std::min(source.find('\n', start), source.size());
        parseLine(source.substr(start, end - start), table, wanted, lastWanted);
        start = end + 1;
    }
    return table;
}

} // namespace

/// The table keeps a key's first definition and gives an empty text where the file has one. The call that loads the
/// file answers with the key's last definition instead, or with the default when that is empty.
std::string getText(std::string_view key, std::string_view defaultText) {
    bool loadedNow = false;
    std::string lastDefinition;
    const Table& table = currentTable(key, &loadedNow, &lastDefinition);
    const auto found = table.find(key);
    if (loadedNow && !lastDefinition.empty())
        return lastDefinition;
    if (!loadedNow && found != table.end())
        return found->second;
    if (found == table.end() && loaded().onMissingKey && !key.empty())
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
    return parseRemembering(source, {}, nullptr);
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
