#pragma once

#include "engine/events/ScopedListener.h"
#include "game/ui/Layout.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "game/ui/scene/BaseScene.h"

#include <cstdint>

namespace rill {
class MenuItem;
}

namespace bramfin {

class BadgeForTraining;
class HomeStatusHeader;
class HomeUniteScrollLayer;
class MenuItemFile;
class MyMenuItem;

/// The hub of the game: the pond, between the fish's status above and the ways to the town, the training and the
/// league below. Every other screen comes back here.
class HomeScene : public BaseScene {
public:
    static HomeScene* create() { return rill::make<HomeScene>(); }
    static rill::Scene* createScene() { return makeScene<HomeScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// Follows a change of the window's width.
    void update(float delta) override;

    /// A button that the tutorial still keeps locked stays disabled.
    void setFooterEnabled(bool enabled);
    /// The pond, the header and the footer together.
    void setTouchEnabled(bool enabled);

    // What a creature's skill gives, flown to where it goes, in HomeSceneEffects.cpp. The first two take points of
    // this screen; the third the world's, and the id of the creature that gains.
    void recoverTrainingPoint(std::int32_t count, Vec2 from);
    void recoverCompetitionPoint(Vec2 from);
    void recoverZelkieSkill(Vec2 from, Vec2 to, std::int32_t targetId);

protected:
    void onBackKey() override;

private:
    // The scene's events, registered in this order: the fish's status and the footer's holds, the tutorials, the
    // pond's effects.
    void listenForStatus();
    void listenForPond();
    /// The footer works only while nothing at all holds it: the gauge, each running skill, the fish's presentations,
    /// the fever and the pond's own hold are counted apart, as the end of one must not free a footer another holds.
    void refreshFooter();
    void askGameFinish();

    // The footer, in HomeSceneFooter.cpp.
    void makeButtons();
    void makeLeagueButton();
    void makeTrainingButton();
    void makeTownButton();
    void addTrainingPointer();
    void addLeaguePointer();
    void onTrainingButton();
    void onLeagueButton(MyMenuItem* button);
    void onTownButton();

    // The tutorials, in HomeSceneTutorials.cpp.
    void listenForTutorials();
    static bool needsOnEnterTutorial();
    void handleOnEnterTutorial();
    void handleFoodTutorial();
    void showSwipeTutorial();
    void showTrainingStartTutorial();
    void awaitLevelGoalPopup();
    void handleLevelGoalPopup();
    void showCompletionRewards();
    void finishTutorial(PopupBaseLayer* rewards);
    void showNotificationPopup();
    void startSupoprtZelkieTutorial();
    void finishSupportZelkieTutorial();
    void showNewBackgroundPopup();
    void showNewUnitTutorial();

    // The rest of the effects, in HomeSceneEffects.cpp.
    void scrollToShowSkeel(float diffY);
    /// The fish has reached its last level, and is sent to the league.
    void showOOOOPopup();
    void startFever();
    void finishFever();
    Node* addVeil();
    void liftFrontLayer();
    Node* addConfetti(int z);

    const VisibleArea visible_; ///< As the window showed it when the scene was made.
    HomeUniteScrollLayer* scrollLayer_ = nullptr;
    HomeStatusHeader* statusHeader_ = nullptr;
    Node* footerMenu_ = nullptr;
    rill::Layer* footerBadgeLayer_ = nullptr;
    MenuItemFile* trainingButton_ = nullptr;
    MenuItemFile* leagueButton_ = nullptr;
    MenuItemFile* townButton_ = nullptr;
    /// Each of these is null while it is not shown.
    BadgeForTraining* trainingBadge_ = nullptr;
    Node* swipeTutorialLayer_ = nullptr;
    Node* feverVeil_ = nullptr;
    /// The pond's front layer while it is lifted above a veil.
    rill::Layer* liftedFrontLayer_ = nullptr;

    /// Keeps the front layer on the pond while it is lifted above a veil.
    rill::ScopedListener pondFollower_;

    bool touchEnabled_ = true;
    bool gageRunning_ = false;
    int skillsRunning_ = 0;
    bool bramfinEffectRunning_ = false;
    bool feverRunning_ = false;
    bool levelMaxShown_ = false;
    bool tapEnabled_ = true;
};

} // namespace bramfin
