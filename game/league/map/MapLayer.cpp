#include "game/league/map/MapLayer.h"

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
#include "game/data/player/TutorialStatus.h"
#include "game/league/map/MapDetailPopup.h"
#include "game/league/map/MapScenery.h"
#include "game/league/map/MapSubFooter.h"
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

rill::Color4F colorOf(const LayoutFile& color) {
    return {color["r"].number() / 255, color["g"].number() / 255, color["b"].number() / 255, 1};
}

rill::Spawn* growIn() {
    return together(rill::FadeIn::create(0.7f), rill::EaseBackInOut::create(rill::ScaleTo::create(0.7f, 1)));
}

} // namespace

bool MapLayer::init(bool afterWin) {
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    if (!league || !Layer::init())
        return false;
    const int mapId = league->getMapId();
    const LayoutFile layout = LayoutFile::load(league->getMapPositionFile());
    // No narrower than the view, so that the scroll has a range to keep to.
    const float width = std::max(kViewSize.width, layout["width"].number());

    place(this, MapSubFooter::create([this] { showReadiness(true); }), {426, 151}, 8);
    addMapSky(this, format("images/illust_league_map_%d_sky.png", mapId));
    addLeaves(mapId);
    place(this, mapTitlePlate(*league, league->getDisplayName()), {294, 962}, 8);

    container_ = rill::Layer::create();
    container_->setContentSize({width, kViewSize.height});
    scrollView_ = place(this, ScrollViewEx::create(kViewSize), {0, 206});
    scrollView_->setContainer(container_);
    scrollView_->setDirection(ScrollViewEx::Direction::Horizontal);
    addMapLandscape(container_, *league, kViewSize.height / 2, width);
    addCells(layout, mapId);
    if (!currentCell_)
        return false;
    for (const LayoutFile& object : layout["objects"].elements()) {
        const int imageId = static_cast<int>(object["image_id"].number());
        const Vec2 at{std::trunc(object["x"].number()), std::trunc(object["y"].number())};
        place(container_, sprite(format("images/illust_league_map_%d_object_%d.png", mapId, imageId)), at, kObjects);
    }

    addTeam();
    scrollView_->setContentOffset(offsetToCentre(currentCell_));
    if (afterWin && lastWonCell_)
        prepareWinAnimation();
    listen(this, notif::kCompetitionPointRecoverByItem, [this] { fish_->playAnimation("hop", true); });
    return true;
}

void MapLayer::addLeaves(int mapId) {
    const std::string_view file = leavesOf(mapId);
    if (file.empty())
        return;
    if (auto* leaves = rill::ParticleSystemQuad::create(file))
        place(this, leaves, {visibleRect().getMaxX(), kScreenCenter.y}, 7);
}

void MapLayer::addCells(const LayoutFile& layout, int mapId) {
    const int currentId = B::getInstance()->getCompetitionId();
    const MapCell* previous = nullptr;
    int number = 0;
    for (const Competition* match : CompetitionManager::getInstance()->getLeagueCompetitions()) {
        ++number;
        auto* cell = place(container_, MapCell::create(*match, number, mapId),
                           layout["cells"][std::to_string(number)].point(), kCells);
        if (previous) {
            auto* line = place(container_, rill::DrawNode::create(), {}, kLines);
            line->drawSegment(cell->getPosition(), previous->getPosition(), 5, colorOf(layout["line_color"]));
        }
        previous = cell;

        if (match->getId() < currentId) {
            lastWonCell_ = cell;
            lastWinMark_ = cell->addWinMark();
        } else if (match->getId() > currentId) {
            cell->addBall();
        } else {
            currentCell_ = cell;
        }
    }
}

void MapLayer::addTeam() {
    fish_ = place(container_, BramfinBase::createCurrent(), {}, kTeam);
    fish_->setScale(0.36f);
    breeder_ = place(container_, Hero::create(), {}, kTeam);
    breeder_->setScale(0.42f);
    standOn(currentCell_);
    activeMarker_ = currentCell_->addActiveMarker();
    showReadiness(canEnterMatch());

    const Size cellSize = currentCell_->getContentSize();
    auto* tapArea = createInvisibleMenuItem(currentCell_->getFile(), [this] { openDetailPopup(); });
    // The area reaches up over the marker above the breeder too, since that is what the pointer shows a beginner.
    const float bottom = currentCell_->getPositionY() - cellSize.height / 2 - 50;
    const float top = std::max(bottom + cellSize.height + 100, activeMarker_->getBoundingBox().getMaxY());
    tapArea->setContentSize({cellSize.width, top - bottom});
    tapArea->setAnchorPoint(rill::anchor::kBottom);
    tapArea->setPosition({currentCell_->getPositionX(), bottom});
    scrollView_->setMenu(place(container_, MenuEx::createWithItems(tapArea), {}, kTapArea));
    if (TutorialStatus::isInTutorial())
        place(container_, TutorialPointerSprite::create(), currentCell_->getPosition() + Vec2{0, cellSize.height + 140},
              kPointer);
}

void MapLayer::standOn(const MapCell* cell) {
    breeder_->setPosition(cell->getBreederSpot());
    fish_->setPosition(fishSpotOn(cell));
}

Vec2 MapLayer::fishSpotOn(const MapCell* cell) const {
    return cell->getFishSpot() - Vec2{0, fish_->getJumpShadowY()};
}

Vec2 MapLayer::offsetToCentre(const MapCell* cell) const {
    const float leftmost = kViewSize.width - container_->getContentSize().width;
    return {std::clamp(kViewSize.width / 2 - cell->getPositionX(), leftmost, 0.0f), 0};
}

void MapLayer::showReadiness(bool ready) {
    fish_->playAnimation(ready ? "hop" : "stop", ready);
    activeMarker_->setVisible(ready);
}

void MapLayer::openDetailPopup() {
    if (newLeagueEffectRunning_ || winAnimationPending_)
        return;
    SoundManager::playSelectSE();
    MapDetailPopup::create()->open();
}

void MapLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (!std::exchange(entered_, true) && winAnimationPending_)
        startWinAnimation();
}

void MapLayer::prepareWinAnimation() {
    winAnimationPending_ = true;
    standOn(lastWonCell_);
    nextBall_ = currentCell_->addBallAbove(kNextBall);
    for (Node* later : {activeMarker_, lastWinMark_.thing, lastWinMark_.shadow})
        later->setOpacity(0);
    cascadeOpacity(currentCell_->getLabelPlate());
    const float halfway = (currentCell_->getPositionX() - lastWonCell_->getPositionX()) / 2;
    scrollView_->setContentOffset(offsetToCentre(currentCell_) + Vec2{halfway, 0});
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
        fish_->pinShadowToGround();
        run(fish_, rill::EaseQuarticActionOut::create(MoveBy::create(0.7f, {0, 40})),
            rill::EaseQuadraticActionIn::create(MoveBy::create(0.3f, {0, -40})),
            call([this] { fish_->unpinShadow(); }));
    };
    run(this, delay(0), call(confetti), call(cheer), delay(1.5f), call([this] { openNextBall(); }));
}

void MapLayer::openNextBall() {
    const auto burst = [this] {
        Smoke::playBurst(nextBall_.thing);
        run(nextBall_.thing, rill::FadeOut::create(0.15f));
        run(nextBall_.shadow, rill::FadeOut::create(0.5f));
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
    faceLeft(currentCell_->getPositionX() < lastWonCell_->getPositionX());
    breeder_->playAnimation("run", true);
    run(breeder_, MoveTo::create(kWalkSeconds, currentCell_->getBreederSpot()), call([this, faceLeft] {
            breeder_->playAnimation("wait", true);
            faceLeft(false);
        }));
    run(fish_, MoveTo::create(kWalkSeconds, fishSpotOn(currentCell_)));
    run(container_, MoveTo::create(kWalkSeconds, offsetToCentre(currentCell_)));
    scheduleOnce([this](float) { showWinIcon(); }, 0.3f, "showWinIcon");
    scheduleOnce([this](float) { showCurrent(); }, kWalkSeconds, "showCurrent");
}

void MapLayer::showWinIcon() {
    Node* mark = lastWinMark_.thing;
    mark->setScale(0);
    mark->setAnchorPoint(rill::anchor::kBottom);
    mark->setPosition(lastWinMark_.shadow->getPosition());
    run(mark, growIn());
    run(lastWinMark_.shadow, rill::FadeIn::create(0.7f));
}

void MapLayer::showCurrent() {
    run(activeMarker_, growIn());
    run(currentCell_->getLabelPlate(), growIn());
    scheduleOnce([](float) { post(notif::kMapWinEffectDidFinish); }, 0.5f, "finish");
    scheduleOnce(
        [this](float) {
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
    run(container_, MoveTo::create(2, {farEnd, y}), delay(1), MoveTo::create(2, {0, y}),
        call([this, onFinished = std::move(onFinished)] {
            scrollView_->setTouchEnabled(true);
            callIfSet(onFinished);
            newLeagueEffectRunning_ = false;
        }));
}

} // namespace bramfin
