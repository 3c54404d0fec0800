/*
 * Colours part of a label by finding the words in its text and tinting the matching letters one by
 * one.
 */
#include "game/ui/LabelColor.h"

#include "engine/core/Utf.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace bramfin::TextUtil {

void colorLabelSubstring(rill::Label* label, std::string_view words, rill::Color3B color) {
    std::u16string whole;
    std::u16string part;
    if (!rill::StringUtils::UTF8ToUTF16(label->getString(), whole) || !rill::StringUtils::UTF8ToUTF16(words, part))
        return;
    // Counted in UTF-16 units, not bytes, to match the letter indices: in "Win 50 dia", "50" is
    // found at 4, so letters 4 and 5 are coloured.
    const std::size_t first = whole.find(part);
    for (std::size_t offset = 0; first != std::u16string::npos && offset < part.size(); ++offset) {
        if (auto* letter = label->getLetter(static_cast<int>(first + offset)))
            letter->setColor(color);
    }
}

} // namespace bramfin::TextUtil
