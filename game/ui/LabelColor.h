#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace rill {
class Label;
}

namespace bramfin::TextUtil {

/// Colours the letters of the first occurrence of `words` in the label, if there is one.
void colorLabelSubstring(rill::Label* label, std::string_view words, rill::Color3B color);

} // namespace bramfin::TextUtil
