/*
 * Chooses a font by name or by character and hands out FreeType faces that stay open as long as
 * this object. Installed fonts are searched in the order that fontconfig sorted them in at
 * construction. `find` and `findForCharacter` both open fonts through `open`, which keeps one face
 * for each file and index, so callers share faces and the pixel size set on them.
 */
#include "engine/platform/desktop/SystemFonts.h"

#include "engine/io/FileUtils.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <span>

namespace rill {
namespace {

template <class T>
using FcHandle = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

std::string bareName(const std::string& fontName) {
    // Without a slash `find_last_of` returns npos, and adding 1 wraps to 0, which keeps the whole
    // name. "fonts/Arial.ttf" becomes "Arial".
    const std::string fileName = fontName.substr(fontName.find_last_of('/') + 1);
    return fileName.substr(0, fileName.find_last_of('.'));
}

bool isNamed(FcPattern* font, const std::string& name) {
    // A font may carry several names under one property, so the index runs until fontconfig has no
    // more.
    FcChar8* text = nullptr;
    for (const char* property : {FC_POSTSCRIPT_NAME, FC_FULLNAME, FC_FAMILY})
        for (int i = 0; FcPatternGetString(font, property, i, &text) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(text, fcText(name.c_str())) == 0)
                return true;
    return false;
}

bool hasCharacter(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

FT_Library startFreeType() {
    FT_Library library = nullptr;
    return FT_Init_FreeType(&library) == 0 ? library : nullptr;
}

} // namespace

/// The installed fonts, those most like the system's own first.
struct SystemFonts::Catalogue {
    FcHandle<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    FcHandle<FcFontSet> fonts{nullptr, FcFontSetDestroy};

    Catalogue() {
        const FcHandle<FcPattern> systemFont(FcNameParse(fcText("sans-serif")), FcPatternDestroy);
        // `FcFontSort` needs a pattern that has had both substitutions; without them its order is
        // not reliable.
        FcConfigSubstitute(config.get(), systemFont.get(), FcMatchPattern);
        FcDefaultSubstitute(systemFont.get());
        FcResult result = FcResultNoMatch;
        // Trimming is off because it would drop fonts that add no new characters, and a search by
        // name could then miss them.
        fonts.reset(FcFontSort(config.get(), systemFont.get(), FcFalse, nullptr, &result));
    }

    /// The first outline font that `wanted` accepts; no file if there is none.
    template <class Predicate>
    FileAndIndex first(Predicate wanted) const {
        for (FcPattern* font : fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>()) {
            FcBool outline = FcFalse;
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            if (outline && wanted(font) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
                return {reinterpret_cast<const char*>(file), index};
        }
        return {};
    }
};

SystemFonts::SystemFonts() : catalogue_(std::make_unique<Catalogue>()), library_(startFreeType(), FT_Done_FreeType) {}

SystemFonts::~SystemFonts() = default;

SystemFonts::Face SystemFonts::find(const std::string& fontName) {
    // The reference lies in the cache, so each assignment below is remembered. A face found
    // earlier skips the three steps; a null one is searched for again.
    Face& face = byName_[fontName];
    if (const FileUtils* files = FileUtils::getInstance(); !face && files->isFileExist(fontName))
        face = open({files->fullPathForFilename(fontName, 1), 0});
    if (!face)
        face = open(catalogue_->first([name = bareName(fontName)](FcPattern* font) { return isNamed(font, name); }));
    if (!face)
        face = open(catalogue_->first([](FcPattern*) { return true; }));
    return face;
}

SystemFonts::Face SystemFonts::findForCharacter(Face preferred, char32_t character) {
    if (FT_Get_Char_Index(preferred, character) != 0)
        return preferred;
    const auto [known, isNew] = byCharacter_.try_emplace(character);
    // A failed search is cached as null too, so the list is searched once for each character.
    if (isNew)
        known->second = open(catalogue_->first([character](FcPattern* font) { return hasCharacter(font, character); }));
    return known->second ? known->second : preferred;
}

SystemFonts::Face SystemFonts::open(const FileAndIndex& source) {
    const auto [known, isNew] = faces_.try_emplace(source);
    // A file that cannot be opened stays as null and is not tried again.
    if (isNew && FT_New_Face(library_.get(), source.first.c_str(), source.second, &known->second) != 0)
        known->second = nullptr;
    return known->second;
}

} // namespace rill
