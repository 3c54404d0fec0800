#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The screen after a lost match. Nothing is paid or counted until OK is tapped; a fish at its level cap then retires.
class CompetitionResultLoseScene : public BaseScene {
public:
    /// With the opponent's height, as for a match that was skipped, the two jumps are compared first; -1 shows none.
    static CompetitionResultLoseScene* create(int jumpHeight, int opponentJumpHeight) {
        return rill::make<CompetitionResultLoseScene>(jumpHeight, opponentJumpHeight);
    }
    static rill::Scene* createScene(int jumpHeight, int opponentJumpHeight);

    using BaseScene::init;
    virtual bool init(int jumpHeight, int opponentJumpHeight);

    void onEnterTransitionDidFinish() override;
    void getLoseReward();
    void moveScene();

private:
    const VisibleArea visible_;
    int jumpHeight_ = 0;
    int opponentJumpHeight_ = -1;
};

} // namespace bramfin
