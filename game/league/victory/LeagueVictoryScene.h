#pragma once

#include "game/data/league/CompetitionManager.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class BramfinBase;
class CommonBonusPopup;
class Hero;
class League;

/// The champion's ceremony after a master is beaten: the title, the experience, for a normal league the medal and the
/// photo, and the rewards. A tap moves it on where it waits, and nothing can be skipped.
class LeagueVictoryScene : public BaseScene {
public:
    /// A first showing pays for the master's match and opens the next league; a resumed one pays nothing again.
    /// Where the payment cannot be saved, this gives the way home.
    static rill::Scene* createScene(int leagueId, int jumpHeight, bool isWin, bool isResume);
    ~LeagueVictoryScene() override;

    using BaseScene::init;
    /// `isWin` is whether this was the master's first win, which decides the rewards shown.
    virtual bool init(int leagueId, int jumpHeight, bool isWin, bool isResume);
    void onEnterTransitionDidFinish() override;

private:
    using Step = void (LeagueVictoryScene::*)();

    const League& getLeague() const;
    Sprite* largeMedal() const;
    rill::CallFunc* then(Step step);
    void startHappyAction(Callback onLanded);
    void showProceedLabel();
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
    void showBonusPopup();
    void finish();

    /// What the next tap does.
    enum TapStep { kTapNothing = 0, kTapExp = 1, kTapPrizes = 2 };

    int leagueId_ = 0;
    const League* league_ = nullptr;
    bool wasLevelMax_ = false;
    bool isLastLeague_ = false;
    MatchReward result_; ///< What is still to be handed over.
    CommonBonusPopup* bonusPopup_ = nullptr;
    Hero* hero_ = nullptr;
    BramfinBase* fish_ = nullptr;
    Node* titleSprite_ = nullptr;
    Label* titleLabel_ = nullptr;
    Node* medalLayer_ = nullptr;
    Node* proceedLabel_ = nullptr;
    int tapStep_ = kTapNothing;
    rill::RefPtr<rill::EventListener> touchListener_; ///< Claims every touch; a tap's end is handled.
};

} // namespace bramfin
