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
    static CompetitionJumpCutin* create(int leagueId, career::MatchHeights heights) {
        return rill::make<CompetitionJumpCutin>(leagueId, heights);
    }
    using Layer::init;
    bool init(int leagueId, career::MatchHeights heights);

    /// Calls back after 3.8 seconds, and removes itself.
    void startAnimation(Callback onFinished);

private:
    /// What differs between the two sides.
    struct Lane;

    void addFish(BramfinBase* fish, const Lane& lane, int height);
    void addHeron(rill::Vec2 position, float scale, bool flipped);

    JumpView view_;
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
