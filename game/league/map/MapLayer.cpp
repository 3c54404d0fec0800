/*
 * Builds the current league's map and, after a win, plays the walk from the cell just won to the
 * next one. addCells() finds currentCell_, on which the team, the marker, the tap area and the
 * scroll offset all depend, so it has to run before them. After a win prepareWinAnimation() sets
 * the scene back by one cell. Once the layer has entered, startWinAnimation(), openNextBall(),
 * goNextCell() and showCurrent() hand on to each other through actions and timers, while
 * winAnimationPending_ keeps the match from being opened. The countdown runs beside this on second
 * ticks.
 */
#include "game/league/map/MapLayer.h"

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "game/base/LayoutFile.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/league/map/MapDetailPopup.h"
#include "game/league/map/MapScenery.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Smoke.h"
#include "game/ui/tutorial/TutorialPointerSprite.h"

#include <algorithm>
#include <cmath>

namespace bramfin {

namespace {

using rill::MoveBy;
using rill::MoveTo;

constexpr Size kViewSize{kDesignSize.width, 800};
constexpr float kWalkSeconds = 2;

/// What lies over what on the map.
enum Depth { kLines = 1, kCells, kObjects, kNextBall, kTeam, kPointer, kTapArea = 8 };

/// Empty for a map without leaves.
std::string_view leavesOf(int mapId) {
    // An id that is not listed falls to the default, so a new map stays without leaves until it
    // gets a case here.
    switch (mapId) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 101:
        return "particles/league_flutter_leaf_green.plist";
    case 3:
    case 7:
        return "particles/league_flutter_leaf_orange.plist";
    case 8:
        return "particles/league_flutter_leaf_while.plist";
    default:
        return {};
    }
}

// The layout file gives channels from 0 to 255, the engine wants 0 to 1: 51 becomes 0.2. The
// colour is opaque whatever the file says.
rill::Color4F colorOf(const LayoutFile& color) {
    return {color["r"].number() / 255, color["g"].number() / 255, color["b"].number() / 255, 1};
}

// Looks at the points alone. canEnterMatch() also lets in a fish at its level cap, so such a fish
// gets the call to compete and no countdown even with no point.
bool hasPoint() {
    return E::getInstance()->getConmetitionPoint() > 0;
}

// Hours appear only from 3600 seconds on: 125 gives 02:05 and 3725 gives 1:02:05. The caller keeps
// the value from going below zero.
std::string clockText(int seconds) {
    const std::string withinHour = format("%02d:%02d", seconds % 3600 / 60, seconds % 60);
    return seconds < 3600 ? withinHour : format("%d:%s", seconds / 3600, withinHour);
}

// Both actions start from the node's present state, so whoever wants the full effect sets opacity
// or scale to 0 beforehand. The easing swings a little past full size before it settles.
rill::Spawn* growIn() {
    return together(rill::FadeIn::create(0.7f), rill::EaseBackInOut::create(rill::ScaleTo::create(0.7f, 1)));
}

} // namespace

bool canEnterMatch() {
    return hasPoint() || B::getInstance()->isLevelMax();
}

// The listeners capture this layer and are not bound to a node, so they have to be taken off the
// dispatcher by hand.
MapLayer::~MapLayer() {
    for (const auto& listener : listeners_)
        getEventDispatcher()->removeEventListener(listener.get());
    // A countdown that is still running would tick on into a layer that is gone.
    if (secTickListener_)
        getEventDispatcher()->removeEventListener(secTickListener_);
}

bool MapLayer::init(bool afterWin) {
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    if (!league || !Layer::init())
        return false;
    afterWin_ = afterWin;
    const int mapId = league->getMapId();

    addSubFooter();
    addMapSky(this, format("images/illust_league_map_%d_sky.png", mapId));
    addLeaves(mapId);
    place(this, mapTitlePlate(*league, league->getDisplayName()), {294, 962}, 8);

    const LayoutFile layout = LayoutFile::load(league->getMapPositionFile());
    // The map's width comes from its layout file. Its height equals the view's, which leaves just
    // the sideways scroll.
    const float width = layout["width"].number();
    container_ = rill::Layer::create();
    container_->setContentSize({width, kViewSize.height});
    scrollView_ = place(this, ScrollViewEx::create(kViewSize), {0, 206});
    scrollView_->setContainer(container_);
    scrollView_->setDirection(ScrollViewEx::Direction::HORIZONTAL);
    addMapLandscape(container_, *league, kViewSize.height / 2, width);
    addCells(layout, mapId);
    // None of the league's matches is the current one. Everything below needs that cell, so the
    // layer is refused.
    if (!currentCell_)
        return false;
    for (const LayoutFile& object : layout["objects"].elements()) {
        const int imageId = static_cast<int>(object["image_id"].number());
        // Fractions are cut off towards zero: 120.7 becomes 120.
        const Vec2 at{std::trunc(object["x"].number()), std::trunc(object["y"].number())};
        place(container_, sprite(format("images/illust_league_map_%d_object_%d.png", mapId, imageId)), at, kObjects);
    }

    addTeam();
    // Stored before the win animation shifts the map, as goNextCell() scrolls back to this value.
    savedScrollOffset_ = offsetToCentre(currentCell_).x;
    scrollView_->setContentOffset({savedScrollOffset_, 0});
    // lastWonCell_ is null when the match just before the current one is not in this league, as
    // after a step into a new league. The map then opens in its resting state.
    if (afterWin_ && lastWonCell_)
        prepareWinAnimation();
    // Visibility and opacity are separate here. During a win animation the marker may be made
    // visible while its opacity is still 0; without entry it stays invisible even after
    // showCurrent() has faded it in.
    showReadiness(canEnterMatch());
    // Gives the fish its hop at once. Where a countdown runs, the marker and the strip follow on
    // the next tick, when updateCountdown() finds the point.
    listeners_.push_back(
        getEventDispatcher()->addCustomEventListener(notif::kCompetitionPointRecoverByItem, [this](rill::EventCustom*) {
            if (fish_)
                fish_->playAnimation("hop", true);
        }));
    return true;
}

void MapLayer::addSubFooter() {
    subFooter_ = place(this, sprite("images/league_map_subfooter.png"), {426, 151}, 8);
    // On this way out countdownLabel_ and secTickListener_ stay null, which marks that no
    // countdown runs.
    if (canEnterMatch())
        return showCallToCompete();
    subFooterCaption_ = place(subFooter_, bodyLabel(text("map_layer_left_time", "トロップの回復まで:"), 25), {444, 58},
                              rill::anchor::kRight);
    subFooterCaption_->setAlignment(rill::TextHAlignment::RIGHT);
    countdownIcon_ = place(subFooter_, sprite("images/league_map_subfooter_icon_time.png"), {482, 60});
    countdownLabel_ = place(subFooter_, bodyLabel("", 36), {583, 60});
    secTickListener_ = getEventDispatcher()->addCustomEventListener(notif::kSecTick,
                                                                    [this](rill::EventCustom*) { updateCountdown(); });
    // The label was made empty; this fills it without waiting for the first tick.
    updateCountdown();
}

void MapLayer::showCallToCompete() {
    subFooterCaption_ = placeCentered(subFooter_, bodyLabel(text("map_layer_title", "大会に挑戦しよう！"), 27));
}

void MapLayer::updateCountdown() {
    if (!countdownLabel_)
        return;
    if (!hasPoint()) {
        // Shows one second less than the remaining time and stops at zero: 61 reads 01:00, while 1
        // and 0 both read 00:00.
        countdownLabel_->setString(clockText(std::max(0, E::getInstance()->getCompetitionPointRecoverRemaining() - 1)));
        return;
    }
    // The member is emptied along with the removal, so the destructor does not remove the listener
    // a second time.
    getEventDispatcher()->removeEventListener(std::exchange(secTickListener_, nullptr));
    countdownLabel_->setString("00:00");
    // The old nodes are hidden, not removed. This has to come before showCallToCompete(), which
    // puts a new label into subFooterCaption_. Clearing countdownLabel_ makes later calls return
    // at the top.
    for (Node* node : {static_cast<Node*>(std::exchange(countdownLabel_, nullptr)),
                       static_cast<Node*>(subFooterCaption_), countdownIcon_})
        node->setVisible(false);
    showCallToCompete();
    // The strip is built before the team, so the fish may not exist yet; init() shows the
    // readiness itself later.
    if (fish_)
        showReadiness(true);
}

void MapLayer::addLeaves(int mapId) {
    const std::string_view file = leavesOf(mapId);
    if (file.empty())
        return;
    // The leaves start from the middle of the visible right edge. If the particle file yields no
    // system, the map goes without.
    if (auto* leaves = rill::ParticleSystemQuad::create(file))
        place(this, leaves, {visible_.visibleOrigin.x + visible_.visibleSize.width, visible_.visibleCenter.y}, 7);
}

// Match ids are compared with the current one to decide what stands on a cell. With 12 as the
// current id, 10 and 11 get a win mark, 13 gets a ball and 12 becomes currentCell_; after a win,
// 11 is also kept as the cell the team sets out from.
void MapLayer::addCells(const LayoutFile& layout, int mapId) {
    const int currentId = B::getInstance()->getCompetitionId();
    const MapCell* previous = nullptr;
    int number = 0;
    for (const Competition* match : CompetitionManager::getInstance()->getLeagueCompetitions()) {
        ++number;
        // The layout names its cells by place in the league, counted from 1, so the third match
        // reads the entry "3". The order of the list therefore decides where each match lies.
        auto* cell =
            place(container_, MapCell::create(*match, mapId), layout["cells"][std::to_string(number)].point(), kCells);
        // Each cell but the first is joined to the one before it, on a depth below the cells so
        // that the line's ends are covered.
        if (previous) {
            auto* line = place(container_, rill::DrawNode::create(), {}, kLines);
            line->drawSegment(cell->getPosition(), previous->getPosition(), 5, colorOf(layout["line_color"]));
        }
        previous = cell;

        if (match->getId() < currentId) {
            const MapCell::Standing<Node> mark = cell->addWinMark();
            if (afterWin_ && match->getId() == currentId - 1) {
                lastWinMark_ = mark;
                lastWonCell_ = cell;
                lastWonEnemyType_ = match->getEnemyType();
            }
        } else if (match->getId() > currentId) {
            cell->addBall();
        } else {
            currentCell_ = cell;
            currentEnemyType_ = match->getEnemyType();
        }
        Node* plate = cell->addLabelPlate(number);
        if (cell == currentCell_)
            currentLabelPlate_ = plate;
    }
}

void MapLayer::addTeam() {
    fish_ = place(container_, BramfinBase::createCurrent(), {}, kTeam);
    fish_->setScale(0.36f);
    // Has to be read before standOn(), which uses it to place the fish.
    fishShadowOffset_ = fish_->getJumpShadowY();
    breeder_ = place(container_, Hero::create(), {}, kTeam);
    breeder_->setScale(0.42f);
    standOn(currentCell_, currentEnemyType_);
    activeMarker_ = currentCell_->addActiveMarker();

    const Size cellSize = currentCell_->getContentSize();
    auto* tapArea = createInvisibleMenuItem(currentCell_->getFile(), [this] { openDetailPopup(); });
    // The area reaches up over the marker above the breeder too: that is where the pointer shows a beginner, and a
    // pointed-at marker that ignored the tap would leave the beginner stuck.
    const float bottom = currentCell_->getPositionY() - cellSize.height / 2 - 50;
    // The marker's box is measured from the cell's lower edge, so that edge is added to bring it
    // into the map's space.
    const float markerTop =
        currentCell_->getPositionY() - cellSize.height / 2 + activeMarker_->getBoundingBox().getMaxY();
    // The taller of two reaches wins. For a cell 100 high at y 400, bottom is 300 and the plain
    // reach ends at 500; a marker whose top is 180 above the cell's lower edge ends at 530, so the
    // area becomes 230 high.
    const float top = std::max(bottom + cellSize.height + 100, markerTop);
    tapArea->setContentSize({cellSize.width, top - bottom});
    tapArea->setAnchorPoint(rill::anchor::kBottom);
    tapArea->setPosition({currentCell_->getPositionX(), bottom});
    // A menu that lets a drag which starts on the cell scroll the map, where a plain one would keep the map still
    // and open the match.
    scrollView_->setMenu(place(container_, MenuEx::createWithItems(tapArea), {}, kTapArea));
    if (TutorialStatus::isInTutorial())
        place(container_, TutorialPointerSprite::create(), currentCell_->getPosition() + Vec2{0, cellSize.height + 140},
              kPointer);
}

void MapLayer::standOn(const MapCell* cell, Competition::EnemyType type) {
    breeder_->setPosition(cell->getBreederSpot(type));
    fish_->setPosition(fishSpotOn(cell, type));
}

// The spot is where the shadow should lie, so the fish is moved by the shadow's offset the other
// way: with an offset of -20, a spot at y 300 puts the fish at 320.
Vec2 MapLayer::fishSpotOn(const MapCell* cell, Competition::EnemyType type) const {
    return cell->getFishSpot(type) - Vec2{0, fishShadowOffset_};
}

// The offset is the container's x, 0 at the left end of the map and negative further right. Both
// ends are clamped so that no empty space shows. With a view 800 wide and a map of 2000, a cell at
// 1000 gives -600, one at 300 gives 0 and one at 1900 gives -1200.
Vec2 MapLayer::offsetToCentre(const MapCell* cell) const {
    const float leftmost = kViewSize.width - container_->getContentSize().width;
    return {std::max(std::min(kViewSize.width / 2 - cell->getPositionX(), 0.0f), leftmost), 0};
}

void MapLayer::showReadiness(bool ready) {
    fish_->playAnimation(ready ? "hop" : "stop", ready);
    activeMarker_->setVisible(ready);
}

void MapLayer::openDetailPopup() {
    // Turning off the scroll view's touch does not stand in for this check: during either effect
    // the map is moving, and a match must not open over it.
    if (newLeagueEffectRunning_ || winAnimationPending_)
        return;
    SoundManager::playSelectSE();
    if (auto* popup = MapDetailPopup::create())
        popup->open();
}

void MapLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The transition can finish more than once for the same layer. entered_ is set on the first
    // time whatever the other conditions say, so the animation cannot start again on a return.
    if (!std::exchange(entered_, true) && afterWin_ && winAnimationPending_)
        startWinAnimation();
}

// Puts a ball back on the current cell and the team on the one just won. Marker and win mark are
// hidden by opacity, because the fades later bring them back that way.
void MapLayer::prepareWinAnimation() {
    nextBall_ = currentCell_->addBallAbove(kNextBall);
    standOn(lastWonCell_, lastWonEnemyType_);
    for (Node* later : {activeMarker_, lastWinMark_.thing, lastWinMark_.shadow})
        later->setOpacity(0);
    cascadeOpacity(currentLabelPlate_);
    winAnimationPending_ = true;
    // Half the distance between the cells puts their midpoint in the centre. In a view 800 wide,
    // cells at 1000 and 1200 turn an offset of -800 into -700, which centres 1100.
    const float halfway = (currentCell_->getPositionX() - lastWonCell_->getPositionX()) * 0.5f;
    scrollView_->setContentOffset({savedScrollOffset_ + halfway, 0});
}

void MapLayer::startWinAnimation() {
    scrollView_->setTouchEnabled(false);
    const auto confetti = [this] {
        SoundManager::playLeagueCheerLargeSE();
        auto* papers = place(this, ConfettiLayer::create(), kScreenCenter, 8);
        papers->addPapers(30);
        cascadeOpacity(papers);
        run(papers, delay(1.5f), rill::FadeOut::create(0.3f), rill::RemoveSelf::create());
    };
    const auto cheer = [this] {
        breeder_->playAnimation("cheer", [this] { breeder_->playAnimation("wait", true); });
        // Pinned so that the shadow stays on the ground while the fish jumps. It rises 40 and
        // falls 40, ending where it began, and then the shadow is released.
        fish_->pinShadowToGround();
        run(fish_, rill::EaseQuarticActionOut::create(MoveBy::create(0.7f, {0, 40})),
            rill::EaseQuadraticActionIn::create(MoveBy::create(0.3f, {0, -40})),
            call([this] { fish_->unpinShadow(); }));
    };
    // The jump takes 1 second and the wait 1.5, so the fish has landed before the ball opens.
    run(this, delay(0), call(confetti), call(cheer), delay(1.5f), call([this] { openNextBall(); }));
}

void MapLayer::openNextBall() {
    const auto burst = [this] {
        Smoke::playBurst(nextBall_.thing);
        run(nextBall_.thing, rill::FadeOut::create(0.15f));
        run(nextBall_.shadow, rill::FadeOut::create(0.5f));
        // The wait is as long as the shadow's fade, so the ball is gone when the team sets off.
        scheduleOnce([this](float) { goNextCell(); }, 0.5f, "goNextCell");
    };
    run(nextBall_.thing, MoveBy::create(0.4f, {0, 20}), call([this, burst] {
            SoundManager::playTabSE();
            nextBall_.thing->playAnimation("tap", burst);
        }));
}

void MapLayer::goNextCell() {
    const auto faceLeft = [this](bool left) {
        breeder_->setFlipped(left);
        fish_->setFlipped(left);
    };
    // The next cell may lie to the left: from x 1200 to 1000 both turn round for the walk, and
    // face right again on arrival.
    faceLeft(currentCell_->getPositionX() < lastWonCell_->getPositionX());
    breeder_->playAnimation("run", true);
    run(breeder_, MoveTo::create(kWalkSeconds, currentCell_->getBreederSpot(currentEnemyType_)), call([this, faceLeft] {
            breeder_->playAnimation("wait", true);
            faceLeft(false);
        }));
    run(fish_, MoveTo::create(kWalkSeconds, fishSpotOn(currentCell_, currentEnemyType_)));
    // Fish, breeder and map share one duration, so they arrive together, and the map ends on the
    // offset that centres the current cell. showCurrent() is timed by the same constant.
    run(container_, MoveTo::create(kWalkSeconds, Vec2{savedScrollOffset_, 0}));
    scheduleOnce([this](float) { showWinIcon(); }, 0.3f, "showWinIcon");
    scheduleOnce([this](float) { showCurrent(); }, kWalkSeconds, "showCurrent");
}

void MapLayer::showWinIcon() {
    Node* mark = lastWinMark_.thing;
    mark->setScale(0);
    // Anchored at its foot and set on the shadow's position, the mark grows up from the ground and
    // not out of its own middle.
    mark->setAnchorPoint(rill::anchor::kBottom);
    mark->setPosition(lastWinMark_.shadow->getPosition());
    run(mark, growIn());
    run(lastWinMark_.shadow, rill::FadeIn::create(0.7f));
}

void MapLayer::showCurrent() {
    run(activeMarker_, growIn());
    run(currentLabelPlate_, growIn());
    // Posted half a second before the pending flag falls, so a listener that asks
    // isWinAnimationPending() still gets true.
    scheduleOnce([](float) { post(notif::kMapWinEffectDidFinish); }, 0.5f, "finish");
    scheduleOnce(
        [this](float) {
            // Comes after the 0.7 seconds of growing in, and ends the lock on both scrolling and
            // the tap.
            winAnimationPending_ = false;
            scrollView_->setTouchEnabled(true);
        },
        1, "enableTap");
}

void MapLayer::startNewLeagueEffect(Callback onFinished) {
    newLeagueEffectRunning_ = true;
    scrollView_->setTouchEnabled(false);
    const float farEnd = kViewSize.width - container_->getContentSize().width;
    const float y = container_->getPositionY();
    // Takes 5 seconds in all: 2 to the far end, 1 of rest and 2 back. The map ends at x 0, its
    // left end, and not at the saved offset.
    run(container_, MoveTo::create(2, {farEnd, y}), delay(1), MoveTo::create(2, {0, y}),
        call([this, onFinished = std::move(onFinished)] {
            scrollView_->setTouchEnabled(true);
            // The flag is still up while the callback runs, so a tap cannot open a match before it
            // has returned.
            callIfSet(onFinished);
            newLeagueEffectRunning_ = false;
        }));
}

} // namespace bramfin
