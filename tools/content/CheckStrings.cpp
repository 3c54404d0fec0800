/*
 * Checks the texts twice: first the source lines in the project, then the tables that the bundle
 * yields for each language the game offers. The source pass finds lines that the loader cannot
 * take and keys with conflicting texts. The bundle pass compares each table with the English one
 * that the inspection holds, and its characters with those of the language's font and the fallback
 * font.
 */
#include "engine/core/Utf.h"
#include "engine/io/FileUtils.h"
#include "engine/text/FontFreeType.h"
#include "game/base/Text.h"
#include "tools/content/Checks.h"
#include "tools/content/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <regex>
#include <set>

namespace bramfin::content {

namespace {

/// The characters of a font of the bundle; none when it does not open.
std::set<char32_t> charactersOf(std::string_view fontPath) {
    std::set<char32_t> characters;
    const auto file = rill::FileUtils::getInstance()->getDataFromFile(fontPath);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType reads the face straight from the bytes of `file` without copying them, so `file`
    // must live until the library is done.
    if (FT_Init_FreeType(&library) == 0 &&
        FT_New_Memory_Face(library, file.getBytes(), static_cast<FT_Long>(file.getSize()), 0, &face) == 0) {
        FT_UInt glyph = 0;
        // FreeType signals the end of the character map with glyph 0, not with a special code.
        for (auto code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
            characters.insert(static_cast<char32_t>(code));
        }
    }
    // This also frees the face, which belongs to the library. After a failed init the handle is
    // still null, which FreeType answers with an error code.
    FT_Done_FreeType(library);
    return characters;
}

/// What the game fills into a text: each argument's number with its conversion, and the names of the tags.
std::set<std::string> placeholdersOf(const std::string& text) {
    // "%%" comes first so that it is consumed whole: in "100%%d" the "%d" is then not taken for an
    // argument.
    static const std::regex kPlaceholder(R"(%%|%(?:(\d)\$)?[-+0-9.]*l*([dusfx])|\[\[\w+\]\])");
    std::set<std::string> found;
    int next = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), kPlaceholder), end; match != end; ++match) {
        if (const auto& conversion = (*match)[2]; conversion.matched) {
            // Arguments without a number are counted in order, so "%s has %d" gives "1s" and "2d",
            // the same as a translation with "%2$d" before "%1$s". Flags, widths and "l" are
            // dropped, so "%02ld" equals "%d".
            found.insert(((*match)[1].matched ? match->str(1) : std::to_string(++next)) + conversion.str());
        } else if (match->str() != "%%") {
            found.insert(match->str());
        }
    }
    return found;
}

void checkSourceLines(Inspection& inspection) {
    static const std::regex kBlankOrComment(R"(\s*(//.*|/\*.*\*/\s*)?)");
    static const std::regex kEntry(R"(\s*"[^"=]+"\s*=\s*".*";\s*)");
    // Tables are kept per folder, so a key that appears in two files of one folder is compared
    // too.
    std::map<std::filesystem::path, Localization::Table> languages;
    for (const auto& file : filesBelow(inspection.project() / "content/strings")) {
        std::size_t number = 0;
        for (const auto& line : split(readFile(file), '\n')) {
            ++number;
            if (std::regex_match(line, kBlankOrComment)) {
                continue;
            }
            // The loader's own parser gets the line alone, so that a fault can be pinned to it.
            // The stricter pattern also catches lines from which the parser still gets something.
            const auto parsed = Localization::parse(line + '\n');
            if (parsed.empty() || !std::regex_match(line, kEntry)) {
                inspection.report(inspection.place(file, number), line, "the loader would drop or misread this line");
            } else if (const auto& entry = *parsed.begin();
                       languages[file.parent_path()].insert(entry).first->second != entry.second) {
                inspection.report(inspection.place(file, number), entry.first, "already has another text");
            }
        }
    }
}

void checkAgainstEnglish(Inspection& inspection, std::string_view file, const Localization::Table& texts) {
    // The loop follows the English keys, so a key that exists just in the other language is not
    // reported.
    for (const auto& [key, english] : inspection.english()) {
        if (const auto found = texts.find(key); found == texts.end()) {
            inspection.report(file, key, "missing");
        } else if (placeholdersOf(found->second) != placeholdersOf(english)) {
            inspection.report(file, key, "other placeholders than the English");
        }
    }
}

void checkCharacters(Inspection& inspection, const LanguageInfo& language, const Localization::Table& texts) {
    auto drawable = charactersOf(language.fontPath);
    // This must come before the fallback's characters are merged in, which would hide that the
    // language's own font did not open.
    if (drawable.empty()) {
        inspection.report(language.stringFile, language.fontPath, "the font does not open");
        return;
    }
    drawable.merge(charactersOf(rill::FontFreeType::kFallbackPath));
    for (const auto& [key, words] : texts) {
        std::u32string characters;
        if (!rill::StringUtils::UTF8ToUTF32(words, characters)) {
            inspection.report(language.stringFile, key, "not UTF-8");
        }
        // Line breaks need no glyph. The search stops at the first character lacking, so a text
        // gets at most one such fault, written like "U+00E9".
        const auto lacking =
            std::ranges::find_if(characters, [&](char32_t c) { return c != U'\n' && !drawable.contains(c); });
        if (lacking != characters.end()) {
            inspection.report(language.stringFile, key,
                              format("the font lacks U+%04X", static_cast<unsigned>(*lacking)));
        }
    }
}

} // namespace

void checkStrings(Inspection& inspection) {
    checkSourceLines(inspection);
    for (const auto& language : LanguageUtils::getLanguages()) {
        const auto texts = loadTexts(language.language);
        if (texts.empty()) {
            inspection.report(language.stringFile, language.nameKey, "the game offers a language without texts");
            // Going on would report each English key as missing.
            continue;
        }
        checkAgainstEnglish(inspection, language.stringFile, texts);
        checkCharacters(inspection, language, texts);
    }
}

} // namespace bramfin::content
