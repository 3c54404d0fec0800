/*
 * Shows the board of league medals and lands the newly won one on it. init lays out the board as
 * it was before the win, showAnimation lets it stand for a second, and showMedal then drops the
 * medal and brings in the button that closes the popup.
 */
#include "game/league/victory/MedalGetPopup.h"

#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/MenuItemFile.h"

#include <iterator>

namespace bramfin {

namespace {

/// Two rows of four, in league order.
constexpr Vec2 kSlots[] = {{94, 371}, {222, 371}, {350, 371}, {478, 371},
                           {94, 247}, {222, 247}, {350, 247}, {478, 247}};
constexpr int kSlotCount = static_cast<int>(std::size(kSlots));

// Takes ids from 1 to kSlotCount and checks nothing, so callers must: init stops its loop in time,
// and showMedal tests the range. Id 5 gives index 4, the first slot of the lower row.
Vec2 slotOf(int leagueId) {
    return kSlots[leagueId - 1];
}

Sprite* medalOf(int leagueId) {
    return sprite(format("images/illust_league_medal_s_%d.png", leagueId));
}

} // namespace

bool MedalGetPopup::init(int leagueId) {
    if (!PopupBaseLayer::init())
        return false;
    leagueId_ = leagueId;
    board_ = place(getContentLayer(), sprite("images/league_victory_medal_bg.png"), kScreenCenter);
    place(board_, sprite("images/league_victory_medal_headline.png"), {286, 461});
    place(board_, bodyLabel(text("medal_get_popup_title", "リーグ制覇"), 24), {75, 460}, rill::anchor::kLeft);
    // Medals are numbered by the leagues' places in the list, from 1.
    int id = 0;
    for (const League* league : LeagueManager::getInstance()->getLeagues()) {
        // The board has no room for more.
        if (++id > kSlotCount)
            break;
        Node* slot = place(board_, id < leagueId ? medalOf(id) : sprite("images/league_victory_medal_icon_lock.png"),
                           slotOf(id));
        place(slot, bodyLabel(id <= leagueId ? league->getShortName() : "???", 19), {44, -13});
    }
    return true;
}

void MedalGetPopup::showAnimation(Callback onClose) {
    PopupBaseLayer::showAnimation(std::move(onClose));
    scheduleOnce([this](float) { showMedal(); }, 1, "showMedal");
}

void MedalGetPopup::showMedal() {
    // A league without a slot has no medal to land, and the way on is offered at once.
    if (leagueId_ < 1 || leagueId_ > kSlotCount)
        return showButton();
    // Put on the board over the lock, which stays where it is.
    Node* medal = place(board_, medalOf(leagueId_), slotOf(leagueId_));
    medal->setScale(2);
    run(medal, rill::EaseBounceOut::create(rill::ScaleTo::create(0.7f, 1)), call([] { SoundManager::playItemSE(); }),
        delay(0.5f), call([this] { showButton(); }));
}

void MedalGetPopup::showButton() {
    constexpr Vec2 kDrop{0, -20};
    const auto ok = [this] { close(); };
    Node* button = place(
        board_,
        greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("medal_get_popup_ok", "OK"), 32, {248, 49}, ok),
        Vec2{286, 88} - kDrop);
    // Lets the caption fade in with the button.
    cascadeOpacity(button);
    button->setOpacity(0);
    run(button,
        rill::EaseQuadraticActionOut::create(together(rill::FadeIn::create(0.5f), rill::MoveBy::create(0.5f, kDrop))));
}

} // namespace bramfin
