#pragma once

#include "game/data/career/MatchRules.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The screen after a won match that was no master's: the gauge fills, and the rewards are handed out.
class CompetitionResultScene : public BaseScene {
public:
    /// Pays for the current match and moves the fish on. With the opponent's height, as for a match that was skipped,
    /// the two jumps are compared first. Where the win cannot be saved, this gives the way home.
    static rill::Scene* createScene(int jumpHeight, std::optional<int> opponentJumpHeight = {});

    /// The same screen for a win that has been paid already.
    static rill::Scene* createResumedScene(int jumpHeight, int matchId, bool isFirstWin);

    /// Either of the above: match id 0 pays for the current match, another resumes that match's screen; an opponent
    /// height of -1 shows no comparison of the jumps.
    static rill::Scene* createScene(int jumpHeight, int matchId, int isFirstWin, int opponentJumpHeight);

    using BaseScene::init;
    bool init(const career::MatchWin& win, int jumpHeight, std::optional<int> opponentJumpHeight);

    void onEnterTransitionDidFinish() override;

private:
    void addSwingingNote(Vec2 position, float tilt);
    void addExpPlate();
    void addConfetti(int papers);
    void celebrate();
    void showBreederRankGage();
    void offerRewards();
    void getVictoryReward();
    void moveOn();

    career::MatchWin win_;
    std::optional<career::MatchHeights> unseenJumps_;
    Node* okButton_ = nullptr;
};

} // namespace bramfin
