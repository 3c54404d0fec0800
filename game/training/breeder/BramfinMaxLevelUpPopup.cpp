/*
 * Builds a small window that looks up the level belonging to the given breeder rank, writes it
 * into a sentence below a picture, and closes on OK. All of it happens in init, and whoever opens
 * the window learns of the closing through the base class.
 */
#include "game/training/breeder/BramfinMaxLevelUpPopup.h"

#include "game/base/Text.h"
#include "game/data/player/E.h"
#include "game/ui/LabelColor.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

bool BramfinMaxLevelUpPopup::init(int breederRank) {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({572, 716}, skin::kPopup, getVisibleArea().visibleCenter);
    place(window, bodyLabel(text("bramfin_max_level_up_popup_title", "ランクアップ特典"), 34), {289, 678});
    place(window, sprite("images/fullscreen_rankup_bonus_img.png"), {286, 473});

    const int level = E::getInstance()->getBramfinMaxRankForBreederRank(breederRank);
    const std::string news = format(
        text("bramfin_max_level_up_popup_desc", "つりぼりでつれる\nトロップの最大レベルが\n%d になった！"), level);
    Label* body = place(window, bodyLabel(news, 28), {290, 248});
    // The number is found again by its digits, so the text has to show it exactly as
    // std::to_string writes it: a level of 30 colours "30".
    TextUtil::colorLabelSubstring(body, std::to_string(level), {233, 99, 11});

    auto* ok = MenuItemFile::createScale9(skin::kLargeButton, kLargeButtonSize, [this] { close(); });
    place(ok, LabelUtil::addOutlineBehind(outlinedLabel(text("common_ok", "OK"), 32, palette::kGreenOutline)),
          {247, 49});
    place(window, ok, {286, 88});
    return true;
}

} // namespace bramfin
