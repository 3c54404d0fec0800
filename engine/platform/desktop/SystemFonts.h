#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace rill {

/// Finds fonts through fontconfig and keeps them open in FreeType.
class SystemFonts {
public:
    using Face = FT_FaceRec_*;

    SystemFonts();
    ~SystemFonts();

    FT_LibraryRec_* getLibrary() const { return library_.get(); }

    /// The font in the resource of this name; else the installed one that has the name, without folder and extension,
    /// as its family, full or PostScript name; else the system's own. Null only on a machine without fonts.
    Face find(const std::string& fontName);

    /// `preferred` if it has the character, or if no installed font has; otherwise one that does.
    Face findForCharacter(Face preferred, char32_t character);

private:
    struct Catalogue;
    using FileAndIndex = std::pair<std::string, int>;

    Face open(const FileAndIndex& source);

    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_; ///< It owns the faces.
    std::map<FileAndIndex, Face> faces_;
    std::map<std::string, Face> byName_;
    std::map<char32_t, Face> byCharacter_;
};

} // namespace rill
