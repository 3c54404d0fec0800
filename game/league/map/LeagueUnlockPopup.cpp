#include "game/league/map/LeagueUnlockPopup.h"

#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"

namespace bramfin {

bool LeagueUnlockPopup::init(int) {
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    if (!league || !PopupBaseLayer::init())
        return false;
    const std::string name = league->getDisplayName();
    const std::string message = format(text("league_unlock_popup_body", "%sに\n挑戦できるようになったよ！"), name);

    Node* window = addWindow({572, 562});
    // The texts are narrowed only where a translation would not fit.
    place(window, fit(bodyLabel(name, 32), 500), {288, 524});
    place(window, sprite("images/league_map_unlock_flash.png"), {286, 373});
    place(window, sprite(format("images/illust_league_symbol_l_%d.png", league->getMapId())), {286, 374});
    place(window, fit(bodyLabel(message, 28), {520, 120}), {288, 221});
    place(window, largeGreenButton(text("common_ok", "OK"), [this] { close(); }, {248, 49}), {288, 88});
    return true;
}

} // namespace bramfin
