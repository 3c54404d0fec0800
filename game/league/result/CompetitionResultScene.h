#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

#include <cstdint>

namespace bramfin {

class CommonBonusPopup;

/// The screen after a won match that was no master's: the gauge fills, and the rewards are handed out.
class CompetitionResultScene : public BaseScene {
public:
    /// Match id 0 pays for the current match and moves the fish on; another id shows that match's screen again
    /// without paying. With an opponent height other than -1, as for a match that was skipped, the two jumps are
    /// compared first. Where the win cannot be saved, or the match is not known, this gives the way home.
    static rill::Scene* createScene(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight);

    CompetitionResultScene();
    using BaseScene::init;
    virtual bool init(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight);

    void onEnterTransitionDidFinish() override;

    void showBreederRankGage();
    void getVictoryReward();
    /// The next reward that is left, in the same popup; when none is left, the popup closes and the screen moves on.
    void showBonusPopup();

private:
    void addSwingingNote(Vec2 position, float tilt);
    void addExpPlate();
    void addConfetti(int papers);
    void celebrate();
    void offerRewards();
    void moveOn();

    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 visibleCenter_;
    const Competition* match_ = nullptr;
    /// Each reward goes to 0 once it is shown.
    MatchReward reward_;
    CommonBonusPopup* rewardPopup_ = nullptr;
    Node* okButton_ = nullptr;
    /// Entered while the new player's tutorial was running.
    std::uint8_t tutorialFlag_ = 0;
    int jumpHeight_ = 0;
    /// -1 where the jumps are not to be compared.
    int opponentJumpHeight_ = -1;
};

} // namespace bramfin
