#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class BramfinBase;
class Hero;
class League;

/// The champion's ceremony after a master is beaten: the title, the experience, for a normal league the medal and the
/// photo, and the rewards. A tap moves it on where it waits, and nothing can be skipped.
class LeagueVictoryScene : public BaseScene {
public:
    /// Pays for the current match and opens the next league. Where that cannot be saved, this gives the way home.
    static rill::Scene* createScene(int jumpHeight);

    /// The same ceremony for a victory that has been paid already.
    static rill::Scene* createResumedScene(int leagueId, bool isFirstWin);

    using BaseScene::init;
    bool init(int leagueId, const MatchReward& reward);
    void onEnterTransitionDidFinish() override;

private:
    using Step = void (LeagueVictoryScene::*)();

    const League& getLeague() const;
    Sprite* largeMedal() const;
    rill::CallFunc* then(Step step);
    void startHappyAction(Callback onLanded);
    void showProceedLabel(Step onTap);
    void handleTap();

    // The ceremony, in order.
    void enterAction();
    void throwFish();
    void showTitle();
    void showExp();
    void showBreederRankGage();
    void showMedal();
    void awardMedal();
    void showMedalPopup();
    void takePhoto();
    void showPhotoPopup();
    void showBonusPopupFirst();
    void finish();

    int leagueId_ = 0;
    MatchReward reward_;
    Hero* hero_ = nullptr;
    BramfinBase* fish_ = nullptr;
    Node* titleSprite_ = nullptr;
    Label* titleLabel_ = nullptr;
    Node* medalLayer_ = nullptr;
    Node* proceedLabel_ = nullptr;
    Step tapStep_ = nullptr; ///< What the next tap starts, if anything.
};

} // namespace bramfin
