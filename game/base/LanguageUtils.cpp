/*
 * Keeps which language is in force and looks up what follows from it, such as file names and
 * fonts, in one fixed table. Two variables hold the state: the player's pick and the language to
 * use without one. setDeviceLanguage looks for the language's string file, so it needs the
 * resources to be readable when it is called.
 */
#include "game/base/LanguageUtils.h"

#include "engine/io/FileUtils.h"
#include "game/base/Localization.h"

#include <algorithm>
#include <array>

namespace bramfin::LanguageUtils {
namespace {

constexpr std::string_view kDefaultFont = "fonts/VoridiRorivaV-Heavy.ttf";

// The rows stand in ascending number, as getLanguages promises; the lookup goes by the language
// field and not by position, since the numbers have gaps.
constexpr std::array<LanguageInfo, 9> kLanguages{{
    {Language::English, "Localized_en", "_en", "en", "language_English", "英語", kDefaultFont},
    {Language::TraditionalChinese, "Localized_zh", "_zh", "zh-Hant", "language_Chinese_tw", "中国語（繁体字）",
     "fonts/CustomGothicTC-Heavy.ttf"},
    {Language::French, "Localized_fr", "_fr", "fr", "language_French", "フランス語", kDefaultFont},
    {Language::Italian, "Localized_it", "_it", "it", "language_Italian", "イタリア語", kDefaultFont},
    {Language::German, "Localized_ge", "_ge", "de", "language_German", "ドイツ語", kDefaultFont},
    {Language::Spanish, "Localized_sp", "_sp", "es", "language_Spanish", "スペイン語", kDefaultFont},
    // The Latin font has no Hangul, so Korean takes a font that has.
    {Language::Korean, "Localized_ko", "_ko", "ko", "language_Korean", "韓国語", "fonts/hangul.otf"},
    {Language::Japanese, "Localized_jp", "_ja", "ja", "language_Japanese", "日本語",
     "fonts/rounded-x-mplus-1c-heavy.ttf"},
    {Language::SimplifiedChinese, "Localized_zh_cn", "_zh_cn", "zh-Hans", "language_Chinese_cn", "中国語（簡体字）",
     "fonts/SourceHanSansSC-Heavy.otf"},
}};

// Its language is None, by which isShipped tells that a lookup found no row.
constexpr LanguageInfo kUnknownLanguage{Language::None, "Localized_ko", "", "en", "", "", kDefaultFont};

Language pickedLanguage = Language::None;
// Kept apart from the pick, so that withdrawing the pick brings this one back.
Language unpickedLanguage = Language::English;

} // namespace

std::span<const LanguageInfo> getLanguages() {
    return kLanguages;
}

const LanguageInfo& getInfo(Language language) {
    const auto found = std::ranges::find(kLanguages, language, &LanguageInfo::language);
    // Both the rows and the fallback last as long as the program, so the reference stays valid.
    return found != kLanguages.end() ? *found : kUnknownLanguage;
}

// The player's pick is read back and put in force: a choice that changed nothing would be a choice in name only.
Language getLanguageType() {
    return pickedLanguage != Language::None ? pickedLanguage : unpickedLanguage;
}

void setPickedLanguage(Language language) {
    pickedLanguage = language;
}

void setDeviceLanguage(Language language) {
    // If the device says French and there is no French string file, this becomes English.
    unpickedLanguage = isShipped(language) ? language : Language::English;
}

bool isShipped(Language language) {
    return getInfo(language).language != Language::None &&
           rill::FileUtils::getInstance()->isFileExist(Localization::getStringFilePath(language));
}

bool isNonJapaneseLanguage() {
    return getLanguageType() != Language::Japanese;
}

std::string getFontPath() {
    return getFontPathForLanguage(getLanguageType());
}

std::string getFontPathForLanguage(Language language) {
    return std::string(getInfo(language).fontPath);
}

void setResourceSearchPaths() {
    auto* files = rill::FileUtils::getInstance();
    files->setSearchPaths({files->getWritablePath(), "json", "ja_resource"});
}

} // namespace bramfin::LanguageUtils
