#pragma once

#include "engine/scene/Layer.h"
#include "game/data/career/MatchRules.h"
#include "game/league/match/JumpView.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

class BramfinBase;

/// The view of the sky over a match, in which the two fish rise side by side and sink back. It takes every touch.
class CompetitionJumpCutin : public rill::Layer {
public:
    /// The heights in centimetres; the league is the current one.
    static CompetitionJumpCutin* create(int playerJumpHeight, int opponentJumpHeight) {
        return rill::make<CompetitionJumpCutin>(playerJumpHeight, opponentJumpHeight);
    }
    CompetitionJumpCutin();
    using Layer::init;
    bool init(int playerJumpHeight, int opponentJumpHeight);

    /// Calls back after 3.8 seconds, and removes itself.
    void startAnimation(Callback onFinished);
    void finish();

private:
    /// What differs between the two sides.
    struct Lane;

    void jump(BramfinBase* fish, const Lane& lane, int height, bool inBalloon);
    void addHeron(rill::Vec2 position, float scale, bool flipped);

    int playerJumpHeight_ = 0;
    int opponentJumpHeight_ = 0;
    JumpView view_;
    bool playerBalloon_ = false;
    bool opponentBalloon_ = false;
    BramfinBase* playerBramfin_ = nullptr;
    BramfinBase* opponentBramfin_ = nullptr;
    Callback callback_;
    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 visibleCenter_;
};

/// The clouds of that view.
class CompetitionJumpCutinCloudLayer : public rill::Layer {
public:
    static CompetitionJumpCutinCloudLayer* create() { return rill::make<CompetitionJumpCutinCloudLayer>(); }
    bool init() override;

private:
    Node* addCloud(std::string_view file, rill::Vec2 position, float seconds);
};

} // namespace bramfin
