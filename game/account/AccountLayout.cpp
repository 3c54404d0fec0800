/*
 * Builds the labels, buttons and input field that the backup popups lay out alike, so that their
 * fonts, colours and caption positions stay the same. The builders keep no state. Most return a
 * node without a parent, which the caller has to place, while addCodeField places its field in the
 * given parent itself and returns it for further settings.
 */
#include "game/account/AccountLayout.h"

#include "engine/widgets/EditBox.h"
#include "game/account/backup/BackupCautionPopup.h"
#include "game/base/LanguageUtils.h"
#include "game/ui/LabelUtil.h"

namespace bramfin::account {

std::string inGroupsOfFour(std::string_view code) {
    // The start is held to the code's length because substr throws when it begins past the end.
    // With "ABCDEF" the starts are 0, 4, 6 and 6, which gives "ABCD", "EF" and two empty groups.
    // Whatever follows the sixteenth character is not shown.
    const auto group = [code](std::size_t index) { return code.substr(std::min(code.size(), 4 * index), 4); };
    // Without this case an empty code would come out as three blanks instead of an empty text.
    return code.empty() ? "" : format("%s %s %s %s", group(0), group(1), group(2), group(3));
}

Sprite* headline(std::string_view words) {
    Sprite* bar = sprite("images/home_menu_setting_backup_headline.png");
    place(bar, bodyLabel(words, 24), {26, 20}, anchor::kLeft);
    return bar;
}

rill::ui::EditBox* addCodeField(Node* parent, std::string_view image, Size size, Vec2 position) {
    using rill::ui::EditBox;
    constexpr int kLongestCode = 16;
    auto* field = place(parent, EditBox::create(size, rill::ui::Scale9Sprite::create(image)), position);
    field->setFontName(LanguageUtils::getFontPath());
    field->setFontSize(32);
    field->setFontColor(palette::kBrown);
    field->setInputMode(EditBox::InputMode::URL);
    field->setReturnType(EditBox::KeyboardReturnType::DONE);
    // Only a default: a caller that needs longer input sets its own limit on the returned field
    // afterwards.
    field->setMaxLength(kLongestCode);
    field->setPlaceholderFontName(LanguageUtils::getFontPath());
    field->setPlaceholderFontSize(32);
    field->setPlaceholderFontColor(palette::kBrown);
    return field;
}

MenuItemFile* wideButton(std::string_view caption, const OnTap& onTap) {
    auto* button = MenuItemFile::create("images/home_menu_setting_backup_btn.png", onTap);
    place(button, LabelUtil::addOutlineBehind(outlinedLabel(caption, 30, palette::kGreenOutline)), {246, 48});
    return button;
}

MenuItemFile* answerButton(std::string_view caption, const OnTap& onTap) {
    auto* button = MenuItemFile::createScale9(skin::kSmallButton, kSmallButtonSize, onTap);
    Label* label = outlinedLabel(caption, 28, palette::kGreenOutline);
    label->setAdditionalKerning(-0.7f);
    place(button, LabelUtil::addOutlineBehind(label), {119, 48});
    return button;
}

MenuItemFile* cautionButton() {
    auto* button = MenuItemFile::create("images/home_menu_setting_backup_btn_attention.png",
                                        [] { BackupCautionPopup::create()->open(); });
    constexpr Color3B kOutline{141, 73, 15};
    auto* caption = outlinedLabel(text("backup_popup_caution_button", "データバックアップの注意"), 22, kOutline, 4);
    place(button, LabelUtil::addOutlineBehind(caption), {185, 26});
    return repeatable(button);
}

Label* backupTitle() {
    return bodyLabel(text("backup_popup_title", "データバックアップ"), 32);
}

Label* backupDescription() {
    return bodyLabel(text("backup_popup_desc"), 24);
}

} // namespace bramfin::account
