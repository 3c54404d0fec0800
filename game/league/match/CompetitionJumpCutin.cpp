/*
 * Shows both jumps at once over a sky whose scale is picked from the higher one. init() builds the
 * scenery and the fish in layers, and startAnimation() gives each fish its own jump() and sets one
 * timer for the end. A fish either climbs and sinks back or, if its height needs it, appears in a
 * balloon. finish() fades everything out, calls back and removes the layer, so the jumps have to
 * fit within that timer.
 */
#include "game/league/match/CompetitionJumpCutin.h"

#include "game/base/RandManager.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Creatures.h"
#include "game/data/league/League.h"
#include "game/data/league/LeagueManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

using rill::MoveBy;

namespace {

// Drawing order from back to front: a balloon lies behind its fish, the front scenery covers the
// fish, and the bars cover everything else.
enum Depth { kSky, kBack, kBalloon, kFish, kFront, kBars };

struct Cloud {
    Vec2 position;
    float scale;
    // From 0 to 255, so 127 is about half and 76 about 30 percent.
    std::uint8_t opacity;
};

// These are the starting points; addCloud() moves each cloud to the left from there.
constexpr std::array<Cloud, 9> kSmallClouds{{
    {{37, 931}, 1, 255},
    {{151, 721}, 1, 255},
    {{150, 507}, 1, 255},
    {{297, 857}, 1, 127},
    {{457, 1026}, 1, 127},
    {{430, 670}, 1, 76},
    {{516, 679}, 0.767123f, 255},
    {{582, 896}, 1, 255},
    {{747, 760}, 0.767123f, 255},
}};

} // namespace

struct CompetitionJumpCutin::Lane {
    float balloonX;
    float inward; ///< 1 for the fish that faces right, -1 for the other.
    float takeOffSeconds;
    // The key of the balloon's timer. Both timers are set on the cut-in itself, so the two lanes
    // need different keys.
    std::string_view balloonKey;
};

namespace {

// The fish starts at the bottom, tilted by 20 degrees towards its own side; jump() turns it
// upright at the top of the climb.
BramfinBase* addFish(Node* cutin, BramfinBase* fish, float x, bool mirrored, int level) {
    place(cutin, fish, {x, 0}, kFish)->setScale(level == 1 ? 0.4f : 0.3f);
    fish->playAnimation("hop-plain", true);
    fish->setFlipped(mirrored);
    fish->removeShadow();
    fish->setRotation(mirrored ? 20 : -20);
    return fish;
}

} // namespace

// Members are initialised in the order of their declaration, so the centre has to stay declared
// after the size and the origin it is computed from.
CompetitionJumpCutin::CompetitionJumpCutin()
    : visibleSize_(visibleRect().size),
      visibleOrigin_(visibleRect().origin),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) / 2) {}

bool CompetitionJumpCutin::init(int playerJumpHeight, int opponentJumpHeight) {
    if (!Layer::init())
        return false;
    swallowTouches(this);
    playerJumpHeight_ = playerJumpHeight;
    opponentJumpHeight_ = opponentJumpHeight;
    // One view serves both fish, so their heights can be compared. For 300 and 120 it is chosen
    // for 300, and each fish is then asked about separately for a balloon.
    view_ = JumpView::showing(std::max(playerJumpHeight, opponentJumpHeight));
    playerBalloon_ = view_.needsBalloon(playerJumpHeight);
    opponentBalloon_ = view_.needsBalloon(opponentJumpHeight);

    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    // Without a current league the scenery of map 1 is used.
    const int mapId = league ? league->getMapId() : 1;
    const std::string sky = format("images/illust_league_jump_background_%d_sky.png", mapId);
    place(this, panel({sky, {0, 0, 5, 889}, {1, 879, 2, 2}}, {852, 900}), {426, 578}, kSky);
    addChild(CompetitionJumpCutinCloudLayer::create(), kSky);
    place(this, sprite(format("images/illust_league_jump_background_%d_back%d.png", mapId, view_.level)), {426, 503},
          kBack);
    place(this, sprite(format("images/illust_league_jump_background_%d_front%d.png", mapId, view_.level)), {426, 253},
          kFront);
    playerBramfin_ = addFish(this, BramfinBase::createCurrent(), 321, false, view_.level);
    opponentBramfin_ = addFish(this, BramfinBase::create(true, PatternSlot::Enemy), 533, true, view_.level);
    place(this, sprite("images/league_jump_black_upper.png"), {426, 1076}, kBars);
    place(this, sprite("images/league_jump_black_lower.png"), {426, 70}, kBars);
    // The fades in startAnimation() and finish() act on the layer alone; this passes them on to
    // what has been placed on it.
    cascadeOpacity(this);

    if (view_.level == JumpView::kStratosphere) {
        addHeron({800, 800}, 0.1f, true);
        addHeron({850, 750}, 0.06f, false);
    }
    return true;
}

// Drifts left at 80 units a second. In the 3.8 seconds of the cut-in that is about 304, so one
// that starts at x 800 gets to about 496.
void CompetitionJumpCutin::addHeron(Vec2 position, float scale, bool flipped) {
    auto* heron = place(this, Skeel::create(), position, kSky);
    heron->setScale(scale);
    heron->setFlipped(flipped);
    heron->playAnimation("attack", true);
    heron->runAction(MoveBy::create(10, Vec2{-800, 0}));
}

void CompetitionJumpCutin::startAnimation(Callback onFinished) {
    setOpacity(0);
    runAction(rill::FadeIn::create(0.3f));
    callback_ = std::move(onFinished);
    // A jump takes 1 + 0.6 + 0.5 = 2.1 seconds, so the player's ends at 2.9 and the opponent's at
    // 3.2, both before the timer at 3.5. Longer steps or later starts need a later finish.
    jump(playerBramfin_, {.balloonX = 306, .inward = 1, .takeOffSeconds = 0.8f, .balloonKey = "showBalloon"},
         playerJumpHeight_, playerBalloon_);
    jump(opponentBramfin_, {.balloonX = 543, .inward = -1, .takeOffSeconds = 1.1f, .balloonKey = "showOpponentBalloon"},
         opponentJumpHeight_, opponentBalloon_);
    scheduleOnce([this](float) { finish(); }, 3.5f, "finish");
}

void CompetitionJumpCutin::jump(BramfinBase* fish, const Lane& lane, int height, bool inBalloon) {
    // The fish makes no climb here: after a second it is set, smaller, in front of its balloon.
    // The timer copies the x and not the lane, which is a temporary of startAnimation() and is
    // gone by then.
    if (inBalloon) {
        scheduleOnce(
            [this, fish, x = lane.balloonX](float) {
                place(this, sprite("images/league_jump_popup.png"), {x, 229}, kBalloon);
                fish->setPosition(x, 237);
                fish->setScale(0.2f);
            },
            1, lane.balloonKey);
        return;
    }
    const float rise = view_.rise(height, visibleSize_.height);
    // The first control point is the start and the second lies straight above it, so the fish
    // rises almost upright and bends inward near the top. Halfway along the curve it has half the
    // rise but only 2.5 of the 20 units sideways.
    const rill::BezierConfig climb{.endPosition{20 * lane.inward, rise}, .controlPoint1{}, .controlPoint2{0, rise}};
    // The sound comes 0.4 seconds into the climb. At the top the fish sinks by 20 while it turns
    // upright, then drops by the full rise, which leaves it 20 below its start and out of the way.
    run(fish, delay(lane.takeOffSeconds),
        together(rill::Sequence::create(delay(0.4f), call([] { SoundManager::playJumpSE(); })),
                 rill::EaseQuinticActionOut::create(rill::BezierBy::create(1, climb))),
        together(MoveBy::create(0.6f, Vec2{0, -20}), rill::RotateTo::create(0.6f, 0)),
        rill::EaseQuadraticActionIn::create(MoveBy::create(0.5f, Vec2{0, -rise})));
}

void CompetitionJumpCutin::finish() {
    // The callback runs after the fade but before the removal, so the layer still exists while it
    // runs.
    run(this, rill::FadeOut::create(0.3f), call([this] { callIfSet(callback_); }), rill::RemoveSelf::create());
}

bool CompetitionJumpCutinCloudLayer::init() {
    if (!Layer::init())
        return false;
    for (const Cloud& entry : kSmallClouds) {
        // A different time for each cloud gives each its own speed, so they do not drift as one
        // block.
        const auto seconds = static_cast<float>(RandManager::getInstance()->getRandomInt(80, 130));
        Node* cloud = addCloud("images/league_jump_cloud_s.png", entry.position, seconds);
        cloud->setScale(entry.scale);
        cloud->setOpacity(entry.opacity);
    }
    addCloud("images/league_jump_cloud_l.png", {544, 382}, 400);
    return true;
}

// The path is the layer's width plus the cloud's own, enough to carry it out on the left from any
// point inside. For widths of 852 and 148 that is 1000 units, or 10 a second if it takes 100
// seconds.
Node* CompetitionJumpCutinCloudLayer::addCloud(std::string_view file, Vec2 position, float seconds) {
    Node* cloud = place(this, sprite(file), position);
    cloud->runAction(MoveBy::create(seconds, Vec2{-(getContentSize().width + cloud->getContentSize().width), 0}));
    return cloud;
}

} // namespace bramfin
