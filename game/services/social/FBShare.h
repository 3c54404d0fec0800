#pragma once

/// What is written to the friends service.
namespace bramfin::FBShare {

/// The "status" of notif::kFBSendScoreWithStatus.
enum class ScoreStatus {
    Beaten = 0, ///< The new score has replaced a lower one.
    Failed = 1,
    FirstOrKept = 2,
};

/// Posts the score unless the stored one is as good. The player's id must have been fetched.
void sendScore(int score);

/// Nothing is sent: the friends service takes no achievements, invitations by dialog, brags or posts of its own.
void sendAchievementWithAchievement();
void sendAppInviteFromViewController();
void sendBragWithScore(int score);
void shareSheetFBWithViewController();

/// Recommends the game, in English. The desktop's share sheet is the clipboard; false if that refuses.
bool shareSheetOSWithViewController();

} // namespace bramfin::FBShare
