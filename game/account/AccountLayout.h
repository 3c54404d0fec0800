#pragma once

#include "game/ui/controls/MenuItemFile.h"

#include <string>

namespace rill::ui {
class EditBox;
}

/// The elements that the backup and support popups share.
namespace bramfin::account {

inline constexpr Size kTallWindowSize{602, 808};
inline constexpr Vec2 kTallWindowPosition{426, 578};
inline constexpr Vec2 kCloseButtonPosition{301, -64};
inline constexpr Color3B kCautionColor{235, 115, 62};

/// "ABCD EFGH JKLM NPQR". What a shorter code lacks is left empty.
std::string inGroupsOfFour(std::string_view code);

/// The bar over a section.
Sprite* headline(std::string_view words);

/// A field for a backup's ID or key, drawn on `image`.
rill::ui::EditBox* addCodeField(Node* parent, std::string_view image, Size size, Vec2 position);

MenuItemFile* wideButton(std::string_view caption, const OnTap& onTap);

/// One of the two green answers at the foot of a small popup, 238 x 94, its caption set close.
MenuItemFile* answerButton(std::string_view caption, const OnTap& onTap);

/// Opens the notes on backups.
MenuItemFile* cautionButton();

Label* backupTitle();
Label* backupDescription();

} // namespace bramfin::account
