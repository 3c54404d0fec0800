#pragma once

#include "game/data/career/MatchRules.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The screen after a lost match. Nothing is paid or counted until OK is tapped; a fish at its level cap then retires.
class CompetitionResultLoseScene : public BaseScene {
public:
    /// With the opponent's height, as for a match that was skipped, the two jumps are compared first.
    static rill::Scene* createScene(int jumpHeight, std::optional<int> opponentJumpHeight = {}) {
        return makeScene<CompetitionResultLoseScene>(jumpHeight, opponentJumpHeight);
    }
    using BaseScene::init;
    bool init(int jumpHeight, std::optional<int> opponentJumpHeight);

    void onEnterTransitionDidFinish() override;

private:
    void getLoseReward();

    std::optional<career::MatchHeights> unseenJumps_;
};

} // namespace bramfin
