#include "game/league/result/CompetitionResultPopup.h"

#include "engine/director/Director.h"
#include "game/base/NumberUtil.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

namespace {

struct Contestant {
    BramfinBase* fish;
    std::string name;
    int height;
    std::uint64_t power;
    bool won;
};

constexpr float kLeftX = 161;
constexpr float kRightX = 411;

void addFish(Node* window, const Contestant& entry, bool onLeft) {
    BramfinBase* fish = place(window, entry.fish, {onLeft ? kLeftX : kRightX, 473});
    fish->setScale(0.5f);
    fish->setFlipped(!onLeft);
    fish->setFlipY(!entry.won);
    fish->playAnimation(entry.won ? "hop" : "stop", entry.won);
    fish->alignToJumpShadow();
}

void addHeadline(Node* window, const Contestant& entry, bool onLeft) {
    const std::string power =
        format(text("competition_result_popup_vp", "VP: %s"), NumberUtil::formatWithUnit(entry.power));
    Node* headline = place(window,
                           sprite(entry.won ? "images/league_event_result_headline_win.png"
                                            : "images/league_event_result_headline_lose.png"),
                           {(onLeft ? kLeftX : kRightX) - 1, 320});
    place(headline, boxed(bodyLabel(entry.name, 26), {210, 50}), {116, 24});
    place(headline, bodyLabel(NumberUtil::formatMeters(entry.height), 38), {115, -45});
    place(headline, bodyLabel(power, 32, {179, 139, 113}), {115, -103});
}

/// The mark stands over the headline's outer corner.
void addMark(Node* window, bool won, bool onLeft) {
    Label* mark =
        won ? outlinedLabel(text("competition_result_popup_win", "WIN"), 22, palette::kWhite, 4, {252, 82, 42})
            : outlinedLabel(text("competition_result_popup_lose", "LOSE"), 22, palette::kWhite, 4, {43, 164, 249});
    LabelUtil::addOutlineBehind(mark);
    place(window, mark, {onLeft ? 40.0f : 530.0f, 351}, onLeft ? anchor::kLeft : anchor::kRight);
}

} // namespace

CompetitionResultPopup::CompetitionResultPopup()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + rill::Vec2(visibleSize_.width, visibleSize_.height) / 2) {}

bool CompetitionResultPopup::init(int ownHeight, int opponentHeight, int matchId) {
    const CompetitionManager* matches = CompetitionManager::getInstance();
    const Competition* match = matchId == CompetitionManager::kCurrentMatch ? matches->getCurrentCompetition()
                                                                            : matches->getCompetition(matchId);
    if (!match || !PopupBaseLayer::init())
        return false;
    const int mapId = LeagueManager::getInstance()->getLeague(match->getLeagueId())->getMapId();

    Node* window = addWindow({572, 756}, skin::kPopup);
    place(window, bodyLabel(text("competition_result_popup_title", "結果"), 32), {286, 717});
    place(window, bodyLabel(match->getDisplayName(), 30), {286, 630});
    place(window, sprite(format("images/illust_league_map_cell_ex_%d.png", mapId)), {286, 476});

    // An equal jump is shown as the player's win.
    const bool lost = ownHeight < opponentHeight;
    B* own = B::getInstance();
    const Contestant player{BramfinBase::createCurrent(), own->getName(), ownHeight, own->getPower(), !lost};
    const Contestant opponent{BramfinBase::create(true, PatternSlot::Enemy), matches->getOpponentName(false, matchId),
                              opponentHeight, match->getEnemyEstimatedVp(), lost};
    addFish(window, player, true);
    addFish(window, opponent, false);
    addHeadline(window, player, true);
    addHeadline(window, opponent, false);
    // The winner's mark first, on the winner's side.
    addMark(window, true, !lost);
    addMark(window, false, lost);

    const auto ok = [this] { close(); };
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, {494, 98}, ok);
    Label* caption = outlinedLabel(text("competition_result_popup_ok", "OK"), 32, palette::kGreenOutline);
    LabelUtil::addOutlineBehind(place(button, caption, {248, 51}));
    place(window, button, {286, 90});
    return true;
}

} // namespace bramfin
