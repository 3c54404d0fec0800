/*
 * Draws one stop of the league's map and the things that stand on it: a number plate, a win mark,
 * the opponent's float and the marker of the active match. init must come first, as it settles the
 * cell's size and the kind of float, on which the later positions rest.
 */
#include "game/league/map/MapCell.h"

#include "game/base/Text.h"
#include "game/characters/ActorBase.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

namespace {

constexpr std::string_view kShadow = "images/league_map_shadow.png";

int ballKindOf(const Competition& match) {
    // An ordinary opponent gives 1, the boss of league 1 gives 2, the boss of league 2 gives 3,
    // and any other special opponent gives 2.
    if (match.getEnemyType() == Competition::EnemyType::Ordinary)
        return 1;
    // The grandest float is kept from the first league, whose master is no great matter.
    return match.isBossMatch() && match.getLeagueId() != 1 ? 3 : 2;
}

} // namespace

bool MapCell::init(const Competition& match, int mapId) {
    large_ = match.getEnemyType() != Competition::EnemyType::Ordinary;
    ballKind_ = ballKindOf(match);
    file_ = format("images/illust_league_map_cell_%s_%d.png", large_ ? "l" : "s", mapId);
    return initWithFile(file_);
}

Node* MapCell::addLabelPlate(int number) {
    Node* plate = place(this, sprite("images/league_map_label_bg.png"), {getContentSize().width / 2, 19});
    place(plate, bodyLabel(format(text("map_layer_cell_label", "%d戦目"), number), 19), {83, 17});
    return plate;
}

MapCell::Standing<Node> MapCell::addWinMark() {
    const Vec2 position = large_ ? Vec2{198, 102} : Vec2{128, 98};
    Node* mark = sprite("images/league_map_icon_win.png");
    // Placed before the mark so that it lies beneath it. It is a sibling and not a child, so both
    // are returned for the caller to handle together.
    Node* shadow = place(this, sprite(kShadow), position - Vec2{0, mark->getContentSize().height / 2});
    return {place(this, mark, position), shadow};
}

MapCell::Standing<ActorBase> MapCell::addBall() {
    return addBallTo(this, {}, 0);
}

MapCell::Standing<ActorBase> MapCell::addBallAbove(int z) {
    // Needs a cell that already has a parent. The origin is the cell's lower left corner there: a
    // large cell of 200 by 160 at {400, 300} gives {300, 220}, and the float stands at {498, 306}.
    return addBallTo(getParent(), getPosition() - getContentSize().center(), z);
}

MapCell::Standing<ActorBase> MapCell::addBallTo(Node* holder, Vec2 origin, int z) {
    const Vec2 position = origin + (large_ ? Vec2{198, 86} : Vec2{128, 82});
    auto* ball = ActorBase::create(format("animations/actors/league_ball_%d.flb", ballKind_));
    ball->playAnimation("wait", true);
    ball->setFlipped(true);
    ball->setRotation(10);
    Node* shadow = place(holder, sprite(kShadow), position - Vec2{0, ball->getContentSize().height / 2 - 16}, z);
    return {place(holder, ball, position, z), shadow};
}

Node* MapCell::addActiveMarker() {
    Node* marker = place(this, sprite("images/league_map_popup_active.png"), {getContentSize().width / 2 + 34, 191}, 6);
    // The two moves cancel out, so the marker bobs without wandering off.
    runForever(marker, rill::MoveBy::create(0.6f, {0, 5}), rill::MoveBy::create(0.6f, {0, -5}));
    return marker;
}

Vec2 MapCell::toParent(Competition::EnemyType type, Vec2 onSmall, Vec2 onLarge) const {
    // The offset follows the type passed in, not this cell's own size.
    return getPosition() - getContentSize().center() + (type == Competition::EnemyType::Ordinary ? onSmall : onLarge);
}

} // namespace bramfin
