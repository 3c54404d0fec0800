#pragma once

#include <functional>
#include <string_view>

namespace rill {
class Node;
class Scene;
class Sprite;
} // namespace rill

namespace bramfin {
class League;
class TownChildScene;
} // namespace bramfin

/// The screens that one feature opens in another. They are defined in game/app/routes/, which may see all features.
/// A scene comes back new and not yet shown; see game/ui/scene/Navigation.h for going to it.
namespace bramfin::router {

// The application.

rill::Scene* startScene();
void openSettings(std::function<void()> onClosed = {});

/// Shows a web page over the running screen, which comes back when the page is closed.
void openWebPage(std::string_view address);

/// Covers a screen with the terms of use. Once they are agreed to, their version is stored and `onAgreed` is called;
/// the layer, which is given back, stays until it is removed.
rill::Node* showTerms(rill::Node* screen, int z, std::function<void()> onAgreed);

/// Asks whether a guardian allows a purchase, and shows how much dia may still be bought.
void askGuardianConsent(std::function<void(bool)> answer);

// The pond.

rill::Scene* homeScene();
rill::Scene* homeLoadingScene();
void preloadHomeResources();
/// Opens the story's next goal over the running screen.
void openStoryGoal(std::function<void()> onClosed = {});

// Training.
/// These two open over the running screen.
void openGoTrainingPopup();
void openPlayerStatusPopup();

rill::Scene* trainingSelectScene();
rill::Scene* trainingScene(int trainingId);

/// Presents a new breeder rank over the running screen.
void showPlayerRankUp(int rank, std::function<void()> onClosed);

// The leagues.

rill::Scene* competitionLoadingScene(bool afterWin);
rill::Scene* competitionScene(int supporterId, int supportResult);
rill::Scene* competitionResultScene(int jumpHeight, int matchId, int isFirstWin); ///< For a win that has been paid.
rill::Scene* leagueVictoryScene(int leagueId, int jumpHeight, bool firstWin, bool resumed);
rill::Sprite* leagueVictoryShareImage(const League* league);

// Retirement and fishing.
/// Presents the current fish's pattern as a new find, over the running screen.
void openNewPatternPopup(std::function<void()> onClosed);

rill::Sprite* retireShareImage();
rill::Scene* tutorialFishingScene();
rill::Scene* retirementScene();
rill::Scene* fishingScene(int patternId, bool mishap);
rill::Scene* fishingLoadingScene(int patternId, int createType);

// Stories and random events.

rill::Scene* tutorialStartScene();
rill::Scene* tutorialLevelMaxScene();
rill::Scene* tutorialFinishStoryScene();
rill::Scene* tutorialSpecialShopDescStory();
rill::Scene* evolutionScene();
rill::Scene* unlockEventScene(int unlockId, bool resumed);
rill::Scene* retirementTalkScene(int type, bool resumed);
rill::Scene* randomEventScene(int eventId, int backgroundId, bool firstTime);
rill::Scene* randomEventSceneForResume(int eventId);

// The town.

rill::Scene* townScene(int tab);

/// Opens the dia shop over the running screen.
void openDiaShop(std::function<void()> onClosed = {});
void openDiaMachine();

// The account. Its popups open over the running screen.

/// The backup popup, or first the choice of a backup ID.
void openBackup();

/// Asks for the ID and key of a backup, and restores it.
void openRestore(std::function<void()> onClosed = {});

/// Finishes a restore that was interrupted. Posts notif::kRestoreDataError if it cannot.
void resumeRestore();

void openSupport();

/// Asks the support desk for a gift, and shows what came of it.
void checkSupportGifts();

// The notebook and sharing.

/// The town's third page.
TownChildScene* notebookPage();

/// Lists the patterns that the current rod can catch, over the running screen.
void openFishingPatternList();

/// The friends' ranking, or first the login to it.
void openRanking();

} // namespace bramfin::router
