#pragma once

#include <functional>

namespace rill {
class Scene;
class Sprite;
} // namespace rill

/// The screens that one feature opens in another. They are defined in game/app/routes/, which may see all features.
/// A scene comes back new and not yet shown; see game/ui/scene/Navigation.h for going to it.
namespace bramfin::router {

// The application.

rill::Scene* startScene();

// The pond.

rill::Scene* homeScene();
rill::Scene* homeLoadingScene();

// Training.

rill::Scene* trainingSelectScene();
rill::Scene* trainingScene(int trainingId);

/// Presents a new breeder rank over the running screen.
void showPlayerRankUp(int rank, std::function<void()> onClosed);

// The leagues.

rill::Scene* competitionLoadingScene(bool afterWin);
rill::Scene* competitionScene(int supporterId, int supportResult);
rill::Scene* competitionResultScene(int jumpHeight, int matchId, bool firstWin, int opponentJumpHeight);
rill::Sprite* leagueVictoryShareImage(int leagueId);

// Retirement and fishing.

rill::Sprite* retireShareImage();
rill::Scene* tutorialFishingScene();
rill::Scene* retirementScene();
rill::Scene* fishingScene(int patternId, bool mishap);

// Stories and random events.

rill::Scene* tutorialStartScene();
rill::Scene* tutorialLevelMaxScene();
rill::Scene* tutorialFinishStoryScene();
rill::Scene* tutorialSpecialShopDescStory();
rill::Scene* evolutionScene();
rill::Scene* unlockEventScene(int unlockId, bool resumed);
rill::Scene* retirementTalkScene(int type, bool resumed);
rill::Scene* randomEventScene(int eventId, int backgroundId, bool firstTime);

// The town.

rill::Scene* townScene(int tab);

/// Opens the dia shop over the running screen.
void openDiaShop(std::function<void()> onClosed = {});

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

} // namespace bramfin::router
