#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bramfin {

/// The languages that the game knows. The numbers are the engine's, and they are stored in the save.
enum class Language : int {
    None = -1,
    English = 0,
    TraditionalChinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Korean = 8,
    Japanese = 9,
    SimplifiedChinese = 19,
};

/// Everything that a language selects.
struct LanguageInfo {
    Language language;
    std::string_view stringFile;
    std::string_view imageSuffix;
    std::string_view analyticsCode;
    std::string_view nameKey;
    std::string_view defaultName;
    std::string_view fontPath;
};

/// Which language the game is shown in, and what follows from it.
namespace LanguageUtils {

/// The known languages, in ascending number.
std::span<const LanguageInfo> getLanguages();

/// The row of a language. An unknown one gets a row with no name and no image suffix.
const LanguageInfo& getInfo(Language language);

/// The language in force: the player's pick, else the device's language if it is shipped, else English.
Language getLanguageType();

/// Puts a language in force without storing it; Language::None withdraws the pick. Opening the save applies the
/// stored pick, and SystemData::setLanguageType stores a new one.
void setPickedLanguage(Language language);

/// Tells the device's language. Call it once the bundle can be read, as it is passed over unless it is shipped.
void setDeviceLanguage(Language language);

/// Whether the bundle holds a string file for the language.
bool isShipped(Language language);

/// Whether the layouts made for translated texts are in force.
bool isNonJapaneseLanguage();

/// The font of the language in force.
std::string getFontPath();
std::string getFontPathForLanguage(Language language);

/// Makes the engine look for resources in the writable folder first and then in the bundle.
void setResourceSearchPaths();

} // namespace LanguageUtils
} // namespace bramfin
