/*
 * Puts an input box on a frame that brings its own look, so the box gets a background sprite
 * without a picture.
 */
#include "game/ui/controls/TextField.h"

#include "game/base/LanguageUtils.h"
#include "game/ui/Layout.h"

namespace bramfin {

rill::ui::EditBox* addTextField(Node* frame, int fontSize) {
    using rill::ui::EditBox;
    constexpr float kMargin = 18;
    // The margin is taken off both sides, so a frame 400 wide leaves 364; the height is kept
    // whole.
    const Size room(frame->getContentSize().width - 2 * kMargin, frame->getContentSize().height);
    auto* field = placeCentered(frame, EditBox::create(room, rill::ui::Scale9Sprite::create()));
    field->setFontName(LanguageUtils::getFontPath());
    field->setFontSize(fontSize);
    field->setFontColor(palette::kBrown);
    field->setInputMode(EditBox::InputMode::SINGLE_LINE);
    field->setReturnType(EditBox::KeyboardReturnType::DONE);
    return field;
}

} // namespace bramfin
