/*
 * Builds a window that explains the missing connection, shows a picture with the player's current
 * rank, and offers one button, which only closes it.
 */
#include "game/fishing/result/FishingNameConnectionErrorPopup.h"

#include "game/data/player/E.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

bool FishingNameConnectionErrorPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 714}, skin::kPopup);
    place(window, bodyLabel(text("connection_error_title", "通信エラー"), 32), {286, 675});
    place(window,
          bodyLabel(text("name_connection_error_popup_desc",
                         "ニックネームをつけるには\nインターネットに接続する\n必要があります。"),
                    24),
          {286, 544});
    place(window,
          bodyLabel(text("name_connection_error_popup_desc_2",
                         "あとで上の画像のボタンから\nもう一度ニックネームの変更を\n試してください。"),
                    24),
          {286, 238});

    // The text below refers to the picture above it, so the picture has to stay between the two
    // paragraphs.
    Sprite* header = place(window, sprite("images/fishing_result_nickname_error_img.png"), {288, 394});
    // The caption ends at 209 and the number starts at 212, so the gap of 3 stays the same whether
    // the rank is 5 or 120, and however long the translated caption is.
    place(header, bodyLabel(text("gage_for_player_rank_title", "ランク"), 16), {209, 56}, anchor::kRight);
    place(header, bodyLabel(format("%d", E::getInstance()->getBreederRank()), 24), {212, 59}, anchor::kLeft);
    auto* later = MenuItemFile::createScale9(skin::kLargeButton, kLargeButtonSize, [this] { close(); });
    Label* caption = outlinedLabel(text("name_connection_error_popup_ok", "あとでつける"), 28, {62, 104, 12});
    LabelUtil::addOutlineBehind(place(later, caption, {247, 48}));
    place(window, later, {286, 95});
    return true;
}

} // namespace bramfin
