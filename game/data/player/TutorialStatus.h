#pragma once

namespace bramfin {

/// The steps of the opening tutorial, in order. The save holds the last one reached.
enum class TutorialStep {
    NewPlayer = 0,
    SignedUp = 1,
    OpeningStory = 2,
    Welcome = 3,
    PondIntroduced = 4,
    FirstFood = 5,
    FirstTraining = 6,
    TrainingDone = 7,
    LevelGoal = 8,
    LeagueIntroduced = 9,
    FirstMatch = 10,
    MatchDone = 11,
    ClosingStory = 12,
    Recap = 13,
    Finished = 14,
};

/// The ids of the one-time flags that short tutorials and first occasions keep.
namespace unlockflag {

inline constexpr int kNotificationRequest = 0;
inline constexpr int kFirstTraining = 1;
inline constexpr int kCoinShop = 2;
inline constexpr int kFoodShopHelp = 3;
inline constexpr int kTrainingShopHelp = 4;
inline constexpr int kSupportZelkie = 5;
inline constexpr int kFirstEvent = 6;
inline constexpr int kPatternHelp = 7;
inline constexpr int kFirstSupport = 8;
inline constexpr int kDecorationShopHelp = 10;
inline constexpr int kItemShopHelp = 11;
inline constexpr int kSpecialShopStory = 12;
inline constexpr int kDecorationHelp = 13;
inline constexpr int kFirstDecoration = 14;
inline constexpr int kGenerationHelp = 15;
inline constexpr int kLevelMaxStory = 16;
inline constexpr int kExtraLeagueHelp = 17;
inline constexpr int kFirstCatch = 23;
inline constexpr int kLeagueReset = 25;
inline constexpr int kNewLeague = 26;
inline constexpr int kFirstLevelCap = 27;
inline constexpr int kOutOfStamina = 28;
inline constexpr int kAllLeaguesWon = 29;
inline constexpr int kRankingIsNew = 30;

} // namespace unlockflag

/// The player's way through the tutorials, and what it still keeps locked.
namespace TutorialStatus {

TutorialStep getStatus();

/// Storing the last step grants the rewards for finishing, in the same transaction.
bool setStatus(TutorialStep step);

bool isAtLeast(TutorialStep step);
bool isNextStep(TutorialStep step);

inline bool isFinished() {
    return isAtLeast(TutorialStep::Finished);
}
inline bool isInTutorial() {
    return !isFinished();
}
inline bool isTrainingLocked() {
    return !isAtLeast(TutorialStep::FirstTraining);
}
inline bool isLeagueLocked() {
    return !isAtLeast(TutorialStep::TrainingDone);
}
inline bool isBeforeStep10() {
    return !isAtLeast(TutorialStep::FirstMatch);
}
inline bool isTownLocked() {
    return !isFinished();
}

/// A one-time flag as it is stored: 0 never set, 1 false, 2 true.
int getUnlockTutorialFlag(int id);

/// What true stands for is up to each flag: most of the pond's tutorials read it as "still to be shown".
bool isUnlockTutorialDone(int id, bool whenUnset);
bool setUnlockTutorialDone(int id, bool done);

bool isUnlockTutorial5Done();

/// Whether the support creatures' tutorial is due: its flag is not false, and the player owns a creature.
bool canShowSupportZelkies();

/// Whether the player may be asked to allow notifications.
bool isNotCoppaMode();

inline constexpr int kTutorialDecorationId = 6;

/// Gives the decoration that comes with the special shop's tutorial.
bool grantTutorialDecoration();

} // namespace TutorialStatus
} // namespace bramfin
