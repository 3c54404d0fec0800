/*
 * Builds the popup that names the player's current league, with its symbol, a message and an OK
 * button that closes it.
 */
#include "game/league/map/LeagueUnlockPopup.h"

#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

bool LeagueUnlockPopup::init(int) {
    // The popup shows the league that the player is in; without one there is nothing to announce.
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    // The league is checked first, so without one not even the base popup is set up and create has
    // nothing to give.
    if (!league || !PopupBaseLayer::init())
        return false;
    const std::string name = league->getDisplayName();
    const std::string message = format(text("league_unlock_popup_body", "%sに\n挑戦できるようになったよ！"), name);

    Node* window = addWindow({572, 562});
    place(window, bodyLabel(name, 32), {288, 524});
    place(window, sprite("images/league_map_unlock_flash.png"), {286, 373});
    // The symbol goes by the league's map id, not its league id: map id 3 loads
    // illust_league_symbol_l_3.png.
    place(window, sprite(format("images/illust_league_symbol_l_%d.png", league->getMapId())), {286, 374});
    place(window, bodyLabel(message, 28), {288, 221});

    auto* ok = MenuItemFile::createScale9(skin::kLargeButton, kLargeButtonSize, [this] { close(); });
    place(ok, LabelUtil::addOutlineBehind(outlinedLabel(text("common_ok", "OK"), 32, palette::kGreenOutline)),
          {248, 49});
    place(window, ok, {288, 88});
    return true;
}

} // namespace bramfin
