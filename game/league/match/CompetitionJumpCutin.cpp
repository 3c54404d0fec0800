#include "game/league/match/CompetitionJumpCutin.h"

#include "game/base/RandManager.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Creatures.h"
#include "game/data/league/League.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

using rill::MoveBy;

namespace {

enum Depth { kSky, kBack, kBalloon, kFish, kFront, kBars };

struct Cloud {
    Vec2 position;
    float scale;
    std::uint8_t opacity;
};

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
    float x;
    float balloonX;
    float inward; ///< 1 for the fish that faces right, -1 for the other.
    float takeOffSeconds;
};

bool CompetitionJumpCutin::init(int leagueId, career::MatchHeights heights) {
    if (!Layer::init())
        return false;
    swallowTouches(this);
    view_ = JumpView::showing(std::max(heights.own, heights.opponent));

    const int mapId = League::mapIdOf(leagueId);
    const std::string sky = format("images/illust_league_jump_background_%d_sky.png", mapId);
    place(this, panel({sky, {0, 0, 5, 889}, {1, 879, 2, 2}}, {852, 900}), {426, 578}, kSky);
    addChild(CompetitionJumpCutinCloudLayer::create(), kSky);
    place(this, sprite(format("images/illust_league_jump_background_%d_back%d.png", mapId, view_.level)), {426, 503},
          kBack);
    place(this, sprite(format("images/illust_league_jump_background_%d_front%d.png", mapId, view_.level)), {426, 253},
          kFront);
    place(this, sprite("images/league_jump_black_upper.png"), {426, 1076}, kBars);
    place(this, sprite("images/league_jump_black_lower.png"), {426, 70}, kBars);

    addFish(BramfinBase::createCurrent(), {.x = 321, .balloonX = 306, .inward = 1, .takeOffSeconds = 0.8f},
            heights.own);
    addFish(BramfinBase::create(true, PatternSlot::Enemy),
            {.x = 533, .balloonX = 543, .inward = -1, .takeOffSeconds = 1.1f}, heights.opponent);
    if (view_.level == JumpView::kStratosphere) {
        addHeron({800, 800}, 0.1f, true);
        addHeron({850, 750}, 0.06f, false);
    }
    cascadeOpacity(this);
    return true;
}

void CompetitionJumpCutin::addFish(BramfinBase* fish, const Lane& lane, int height) {
    place(this, fish, {lane.x, 0}, kFish)->setScale(view_.level == 1 ? 0.4f : 0.3f);
    fish->setFlipped(lane.inward < 0);
    fish->setRotation(-20 * lane.inward);
    fish->removeShadow();
    fish->playAnimation("hop-plain", true);

    if (view_.needsBalloon(height)) {
        after(this, 1, [this, fish, x = lane.balloonX] {
            place(this, sprite("images/league_jump_popup.png"), {x, 229}, kBalloon);
            fish->setPosition(x, 237);
            fish->setScale(0.2f);
        });
        return;
    }
    const float rise = view_.rise(height, visibleRect().size.height);
    const rill::BezierConfig climb{.endPosition{20 * lane.inward, rise}, .controlPoint1{}, .controlPoint2{0, rise}};
    after(this, lane.takeOffSeconds + 0.4f, [] { SoundManager::playJumpSE(); });
    run(fish, delay(lane.takeOffSeconds), rill::EaseQuinticActionOut::create(rill::BezierBy::create(1, climb)),
        together(MoveBy::create(0.6f, Vec2{0, -20}), rill::RotateTo::create(0.6f, 0)),
        rill::EaseQuadraticActionIn::create(MoveBy::create(0.5f, Vec2{0, -rise})));
}

void CompetitionJumpCutin::addHeron(Vec2 position, float scale, bool flipped) {
    auto* heron = place(this, Skeel::create(), position, kSky);
    heron->setScale(scale);
    heron->setFlipped(flipped);
    heron->playAnimation("attack", true);
    heron->runAction(MoveBy::create(10, Vec2{-800, 0}));
}

void CompetitionJumpCutin::startAnimation(Callback onFinished) {
    setOpacity(0);
    run(this, rill::FadeIn::create(0.3f), delay(3.2f), rill::FadeOut::create(0.3f), call(std::move(onFinished)),
        rill::RemoveSelf::create());
}

bool CompetitionJumpCutinCloudLayer::init() {
    if (!Layer::init())
        return false;
    for (const Cloud& entry : kSmallClouds) {
        const auto seconds = static_cast<float>(RandManager::getInstance()->getRandomInt(80, 130));
        Node* cloud = addCloud("images/league_jump_cloud_s.png", entry.position, seconds);
        cloud->setScale(entry.scale);
        cloud->setOpacity(entry.opacity);
    }
    addCloud("images/league_jump_cloud_l.png", {544, 382}, 400);
    return true;
}

Node* CompetitionJumpCutinCloudLayer::addCloud(std::string_view file, Vec2 position, float seconds) {
    Node* cloud = place(this, sprite(file), position);
    cloud->runAction(MoveBy::create(seconds, Vec2{-(getContentSize().width + cloud->getContentSize().width), 0}));
    return cloud;
}

} // namespace bramfin
