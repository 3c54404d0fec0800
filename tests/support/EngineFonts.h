#pragma once

#include <string_view>

namespace rill::test {

/// A TrueType font with Latin and Japanese glyphs, from Debian's fonts-mplus.
inline constexpr std::string_view kFontFile = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";

} // namespace rill::test
