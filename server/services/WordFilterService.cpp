#include "server/protocol/Encoding.h"
#include "server/protocol/Paths.h"
#include "server/services/Services.h"

#include <algorithm>

namespace bramfin::server {
namespace {

/// Many a rude word is also part of a harmless one, and counts only when it stands alone.
enum class Match { Anywhere, WholeWord };

struct Entry {
    std::string_view list;
    Match match;
    /// Parted by blanks.
    std::string_view words;
};

/// "g1" is for everyone; Chinese players ask for "c1" as well.
constexpr Entry kEntries[] = {
    {"g1", Match::Anywhere, "fuck shit bitch asshole bastard whore wanker hitler vaffanculo arschloch scheisse"},
    {"g1", Match::WholeWord, "ass arse cunt cock dick piss slut twat nazi rape porn sex cazzo merde merda mierda puta"},
    {"g1", Match::Anywhere, "死ね 殺す ちんこ チンコ まんこ マンコ セックス きちがい キチガイ 씨발 병신"},
    {"c1", Match::Anywhere, "傻逼 他妈的 操你 去死"},
};

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

/// Lower case, with the digits and signs that pass for letters read as those.
std::string normalized(std::string text) {
    constexpr std::string_view kDisguises = "013457@$";
    constexpr std::string_view kLetters = "oieastas";
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (const auto index = kDisguises.find(c); index != std::string_view::npos)
            c = kLetters[index];
    }
    return text;
}

bool contains(std::string_view text, std::string_view word, Match match) {
    for (auto start = text.find(word); start != std::string_view::npos; start = text.find(word, start + 1)) {
        const std::size_t end = start + word.size();
        const bool standsAlone =
            (start == 0 || !isLetter(text[start - 1])) && (end == text.size() || !isLetter(text[end]));
        if (match == Match::Anywhere || standsAlone)
            return true;
    }
    return false;
}

bool containsAny(std::string_view text, const Entry& entry) {
    for (std::string_view words = entry.words; !words.empty();) {
        const std::string_view word = words.substr(0, words.find(' '));
        if (contains(text, word, entry.match))
            return true;
        words.remove_prefix(std::min(words.size(), word.size() + 1));
    }
    return false;
}

json::Object judge(const Fields& fields) {
    // The text is encoded once more than the form's other values.
    const std::string text = normalized(protocol::percentDecode(fields.text("text")));
    const std::string& lists = fields.text("wordlist");
    json::Array results;
    for (const Entry& entry : kEntries) {
        if (lists.find(entry.list) != std::string::npos && containsAny(text, entry))
            results.emplace_back(json::ofTexts({{"rejectedBy", entry.list}}));
    }
    return {{"results", json::Value(results)}};
}

} // namespace

void addWordFilterService(Dispatcher& dispatcher) {
    dispatcher.addForm(path::kWordFilter, judge);
}

} // namespace bramfin::server
