#pragma once

#include "game/base/LanguageUtils.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The texts of the language in force, loaded from its string file on first use.
namespace bramfin::Localization {

using Table = std::map<std::string, std::string, std::less<>>;
using MissingKeyHandler = std::function<void(std::string_view key)>;

/// The text of a key, or the default when the string file lacks the key.
std::string getText(std::string_view key, std::string_view defaultText);

/// Whether the string file has the key. Nothing is reported.
bool hasText(std::string_view key);

/// Forgets the loaded texts. A change of language does this by itself.
void clearCache();

/// Has every lookup of a missing key reported, so that tools can refuse an incomplete string file. The empty key
/// stands for "no text" in master data and is never reported.
void setMissingKeyHandler(MissingKeyHandler handler);

/// Reads lines of the form `"key" = "text";`. Lines that hold a comment marker anywhere are skipped, the only escape
/// is \n, and the first definition of a key stays.
Table parse(std::string_view source);

/// All the texts of a language, whichever is in force. Each call reads the string file.
Table load(Language language);

/// The logical path of a language's string file.
std::string getStringFilePath(Language language);

/// Turns a string file's text into the form kept in the bundle, and back.
std::string applyCipher(std::string_view bytes);

} // namespace bramfin::Localization
