#pragma once

#include "game/data/career/MatchRules.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class CompetitionCommentaryTextBox;
class CompetitionStageLayer;
class CompetitionYellLayer;

/// The current match. It is decided as the screen is built; all that follows is a show, in which the screen passes the
/// word between the stage and the commentator. Only the high score is written here: the next screen pays.
class CompetitionScene : public BaseScene {
public:
    static rill::Scene* createScene(MatchSupport support) { return makeScene<CompetitionScene>(support); }
    using BaseScene::init;
    bool init(MatchSupport support);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    void buildHeader(const Competition& match);
    void listenToTheShow();
    void skip();
    void endSkippingOnceReady();
    void showJumpCutin();
    void shake();
    void showResult();
    void showResultPopup();
    void leave();

    MatchSupport support_;
    career::MatchHeights heights_;
    int leagueId_ = 0;
    Competition::EnemyType enemyType_{};
    CompetitionStageLayer* stage_ = nullptr;
    CompetitionCommentaryTextBox* commentaryBox_ = nullptr;
    CompetitionYellLayer* yellLayer_ = nullptr;
    Node* skipButton_ = nullptr;
    bool stageReady_ = false;
    bool commentaryReady_ = false;
    bool skipEnabled_ = false;
};

} // namespace bramfin
