#include "game/league/victory/MedalGetPopup.h"

#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/services/sound/SoundManager.h"

namespace bramfin {

namespace {

Vec2 slotOf(int leagueId) {
    constexpr int kColumns = 4;
    const int column = (leagueId - 1) % kColumns;
    const int row = (leagueId - 1) / kColumns;
    return {static_cast<float>(94 + 128 * column), static_cast<float>(371 - 124 * row)};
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
    place(board_, fit(bodyLabel(text("medal_get_popup_title", "リーグ制覇"), 24), 440), {75, 460}, rill::anchor::kLeft);
    // Medals are numbered by the leagues' places in the list, from 1.
    int id = 0;
    for (const League* league : LeagueManager::getInstance()->getLeagues()) {
        ++id;
        Node* slot = place(board_, id < leagueId ? medalOf(id) : sprite("images/league_victory_medal_icon_lock.png"),
                           slotOf(id));
        place(slot, fit(bodyLabel(id <= leagueId ? league->getShortName() : "???", 19), 120), {44, -13});
    }
    return true;
}

void MedalGetPopup::showAnimation(Callback onClose) {
    PopupBaseLayer::showAnimation(std::move(onClose));
    after(board_, 1, [this] { showMedal(); });
}

void MedalGetPopup::showMedal() {
    Node* medal = place(board_, medalOf(leagueId_), slotOf(leagueId_));
    medal->setScale(2);
    run(medal, rill::EaseBounceOut::create(rill::ScaleTo::create(0.7f, 1)), call([] { SoundManager::playItemSE(); }),
        delay(0.5f), call([this] { showButton(); }));
}

void MedalGetPopup::showButton() {
    constexpr Vec2 kDrop{0, -20};
    Node* button = place(board_, largeGreenButton(text("medal_get_popup_ok", "OK"), [this] { close(); }, {248, 49}),
                         Vec2{286, 88} - kDrop);
    cascadeOpacity(button);
    button->setOpacity(0);
    run(button,
        rill::EaseQuadraticActionOut::create(together(rill::FadeIn::create(0.5f), rill::MoveBy::create(0.5f, kDrop))));
}

} // namespace bramfin
