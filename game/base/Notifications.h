/*
 * Declares how a named event is sent and the texts that name the events. The overload without data
 * and the one taking a map both end in the pointer overload, the first with a null pointer and the
 * second with the address of its own copy of the map. That overload hands the name and the pointer
 * to the engine's event dispatcher. A name does not record which kind of data goes with it, so the
 * code that posts an event and the code that listens for it must agree on that between themselves.
 */
#pragma once

#include "engine/core/Value.h"

#include <string>

namespace bramfin {

/// Sends a custom event to its listeners before returning. Events are dropped during a scene transition, so nothing
/// that must be saved may hang on one.
void post(const std::string& name);

/// The listeners find a pointer to the payload in the event's user data, good for the length of the dispatch.
void post(const std::string& name, rill::ValueMap payload);

/// The listeners find the pointer itself in the event's user data; convert it to the type they expect first.
void post(const std::string& name, void* userData);

/// The name of every custom event in the game.
namespace notif {

// The text starts with "kNotif" here, where most names below start with "Notif". Code that spells
// the text out instead of using the constant must copy that prefix too, or it names another event.
inline constexpr const char* kAchievementCellGetReward = "kNotifAchievementCellGetReward";
// Each constant is a pointer to characters, so == between two of them compares addresses. To
// compare an event's name by its text, make one side a std::string.
inline constexpr const char* kAddChildToFullscreenLayer = "NotifAddChildToFullscreenLayer";
inline constexpr const char* kAddChildToPopupLayer = "NotifAddChildToPopupLayer";
// Another text with the "kNotif" prefix, as is the next one. The prefix cannot be worked out from
// the constant's name.
inline constexpr const char* kAddCoinAnimationCallback = "kNotifAddCoinAnimationCallback";
inline constexpr const char* kAddDiaAnimationCallback = "kNotifAddDiaAnimationCallback";
inline constexpr const char* kAppearTreasure = "NotifAppearTreasure";
// This and the next constant are two separate events. Nothing here ties them together, so code
// that needs both moments has to listen under both names.
inline constexpr const char* kApplicationDidEnterBackground = "NotifApplicationDidEnterBackground";
inline constexpr const char* kApplicationWillEnterForeground = "NotifApplicationWillEnterForeground";
// The text begins with "kNotif" here too, unlike its neighbours.
inline constexpr const char* kBannerDataDidFetch = "kNotifBannerDataDidFetch";
inline constexpr const char* kBramfinChangeDidFinish = "NotifBramfinChangeDidFinish";
inline constexpr const char* kBramfinEvolutionStart = "NotifBramfinEvolutionStart";
inline constexpr const char* kBramfinGetLevelupBonus = "NotifBramfinGetLevelupBonus";
// Not to be mixed up with kBramfinLevelUp or kPlayerLevelUp: the three texts differ, and posting
// one sends nothing under the other two.
inline constexpr const char* kBramfinGrowthLevelUp = "NotifBramfinGrowthLevelUp";
inline constexpr const char* kBramfinLevelMax = "NotifBramfinLevelMax";
inline constexpr const char* kBramfinLevelUp = "NotifBramfinLevelUp";
inline constexpr const char* kBramfinNameHasChanged = "NotifBramfinNameHasChanged";
inline constexpr const char* kBramfinRetireObjectMoveDidFinish = "NotifBramfinRetireObjectMoveDidFinish";
// The names that start with kBuyItem are events of their own, with no common one behind them. Code
// that waits for a purchase to end one way or another must listen for each outcome it cares about.
inline constexpr const char* kBuyItemComplete = "NotifBuyItemComplete";
inline constexpr const char* kBuyItemDeferred = "NotifBuyItemDeferred";
inline constexpr const char* kBuyItemDidApplyToDB = "NotifBuyItemDidApplyToDB";
inline constexpr const char* kBuyItemFailed = "NotifBuyItemFailed";
inline constexpr const char* kBuyItemRequestFailed = "NotifBuyItemRequestFailed";
inline constexpr const char* kCandyChange = "NotifCandyChange";
// The constants are in ascending order with capitals before small letters, which is why
// "WithDBChange" and "WithPreDecrement" come before "WithoutDBChange". Keeping a new name in that
// order makes a duplicate easy to spot.
inline constexpr const char* kCoinAnimationWithDBChange = "NotifCoinAnimationWithDBChange";
inline constexpr const char* kCoinAnimationWithPreDecrement = "NotifCoinAnimationWithPreDecrement";
inline constexpr const char* kCoinAnimationWithoutDBChange = "NotifCoinAnimationWithoutDBChange";
// Listeners run inside the call to post, so any value they are going to read must be up to date
// before the event is posted, not after.
inline constexpr const char* kCoinChange = "NotifCoinChange";
// Posting this does not post kCoinChange as well, since one call sends one name. Code that wants
// listeners of both to run has to post both.
inline constexpr const char* kCoinIncrease = "NotifCoinIncrease";
inline constexpr const char* kCompetitionCommentaryReady = "NotifCompetitionCommentaryReady";
inline constexpr const char* kCompetitionMoveToSkyView = "NotifCompetitionMoveToSkyView";
inline constexpr const char* kCompetitionPointIncrease = "NotifCompetitionPointIncrease";
inline constexpr const char* kCompetitionPointRecoverByItem = "NotifCompetitionPointRecoverByItem";
// The text shares its beginning with kCompetitionPointRecoverByItem, and its ending with
// kTrainingPointRecoverEffect and kZelkieSkillRecoverEffect. They are told apart by the whole
// text.
inline constexpr const char* kCompetitionPointRecoverEffect = "NotifCompetitionPointRecoverEffect";
inline constexpr const char* kCompetitionReadyButtonTapped = "NotifCompetitionReadyButtonTapped";
inline constexpr const char* kCompetitionShake = "NotifCompetitionShake";
inline constexpr const char* kCompetitionStageReady = "NotifCompetitionStageReady";
inline constexpr const char* kCompetitionStartJump = "NotifCompetitionStartJump";
inline constexpr const char* kCompetitionSupportAnimEnd = "NotifCompetitionSupportAnimEnd";
inline constexpr const char* kCompetitionSupportCommentEnd = "NotifCompetitionSupportCommentEnd";
inline constexpr const char* kConsumableItemNumChanged = "NotifConsumableItemNumChanged";
inline constexpr const char* kDecoDidSelect = "NotifDecoDidSelect";
inline constexpr const char* kDecoFieldDidChange = "NotifDecoFieldDidChange";
inline constexpr const char* kDecoPlaceCircleTouched = "NotifDecoPlaceCircleTouched";
// These three mirror the coin names above, with "Dia" for "Coin". The two sets are independent, so
// a change in how one is posted does not carry over to the other.
inline constexpr const char* kDiaAnimationWithDBChange = "NotifDiaAnimationWithDBChange";
inline constexpr const char* kDiaAnimationWithPreDecrement = "NotifDiaAnimationWithPreDecrement";
inline constexpr const char* kDiaAnimationWithoutDBChange = "NotifDiaAnimationWithoutDBChange";
inline constexpr const char* kDiaChange = "NotifDiaChange";
inline constexpr const char* kDiaIncrease = "NotifDiaIncrease";
inline constexpr const char* kDidBuyByTicket = "NotifDidBuyByTicket";
inline constexpr const char* kDidCheckBackupFlag = "NotifDidCheckBackupFlag";
// The small "u" stands in the constant and in the text alike. A literal written with "DidUpdate"
// would compile and name a different event.
inline constexpr const char* kDidupdateCurrencyData = "NotifDidupdateCurrencyData";
// This text is the previous one with "Failed" added, so a test on the beginning of the name would
// take a failure for the plain event.
inline constexpr const char* kDidupdateCurrencyDataFailed = "NotifDidupdateCurrencyDataFailed";
inline constexpr const char* kExpApplyToGage = "NotifExpApplyToGage";
inline constexpr const char* kExpChange = "NotifExpChange";
// "FB" sorts before "Fi" because capitals come first, so this group stands above
// kFinishTidewispFever.
inline constexpr const char* kFBFetchScoresFailed = "NotifFBFetchScoresFailed";
inline constexpr const char* kFBFetchScoresSuccess = "NotifFBFetchScoresSuccess";
inline constexpr const char* kFBLoginFailed = "NotifFBLoginFailed";
inline constexpr const char* kFBLoginSuccess = "NotifFBLoginSuccess";
inline constexpr const char* kFBRequestReadPermissionFailed = "NotifFBRequestReadPermissionFailed";
inline constexpr const char* kFBRequestReadPermissionSuccess = "NotifFBRequestReadPermissionSuccess";
inline constexpr const char* kFBRequestWritePermissionFailed = "NotifFBRequestWritePermissionFailed";
inline constexpr const char* kFBRequestWritePermissionSuccess = "NotifFBRequestWritePermissionSuccess";
inline constexpr const char* kFBSendScoreWithStatus = "NotifFBSendScoreWithStatus";
inline constexpr const char* kFinishTidewispFever = "NotifFinishTidewispFever";
// A different event from kIncreaseFood and kIncreaseFoodWithPos further down, in spite of the like
// wording.
inline constexpr const char* kFoodNumIncrease = "NotifFoodNumIncrease";
inline constexpr const char* kGageAnimGageProgress = "NotifGageAnimGageProgress";
inline constexpr const char* kGageAnimStarEntered = "NotifGageAnimStarEntered";
// "NotifHideHud" is also the beginning of the two texts below it. Posting it sends just this one
// name, so the overlay and the ranking loader have to be hidden by their own events.
inline constexpr const char* kHideHud = "NotifHideHud";
inline constexpr const char* kHideHudOverlay = "NotifHideHudOverlay";
inline constexpr const char* kHideHudRankingLoader = "NotifHideHudRankingLoader";
inline constexpr const char* kHomeBramfinHopAndCaught = "NotifHomeBramfinHopAndCaught";
inline constexpr const char* kHomeBramfinHopAndSkeelAppear = "NotifHomeBramfinHopAndSkeelAppear";
inline constexpr const char* kHomeBramfinHopAndSkeelHide = "NotifHomeBramfinHopAndSkeelHide";
inline constexpr const char* kHomeDisableTap = "NotifHomeDisableTap";
inline constexpr const char* kHomeDoubleTap = "NotifHomeDoubleTap";
inline constexpr const char* kHomeEatFoodFinish = "NotifHomeEatFoodFinish";
inline constexpr const char* kHomeMoveToBottom = "NotifHomeMoveToBottom";
inline constexpr const char* kHomeMoveToUpper = "NotifHomeMoveToUpper";
inline constexpr const char* kHomePreloadFinish = "NotifHomePreloadFinish";
inline constexpr const char* kHomeScrollYToShowSkeel = "NotifHomeScrollYToShowSkeel";
inline constexpr const char* kHomeShowConfetti = "NotifHomeShowConfetti";
inline constexpr const char* kHomeTouchFood = "NotifHomeTouchFood";
// The text of kHomeTouchFood with "End" added. The two are separate events, and a listener for the
// first is not told of the second.
inline constexpr const char* kHomeTouchFoodEnd = "NotifHomeTouchFoodEnd";
inline constexpr const char* kIAPValidationFailed = "NotifIAPValidationFailed";
inline constexpr const char* kIncreaseFood = "NotifIncreaseFood";
// The suffix belongs to the name alone. No overload checks that a position is really passed along,
// so a listener has to rely on what the posting code sends.
inline constexpr const char* kIncreaseFoodWithPos = "NotifIncreaseFoodWithPos";
inline constexpr const char* kMapWinEffectDidFinish = "NotifMapWinEffectDidFinish";
inline constexpr const char* kMenuBadgeRefresh = "NotifMenuBadgeRefresh";
inline constexpr const char* kMenuPopupRefresh = "NotifMenuPopupRefresh";
// "Finish" sorts before "Per", so the order of these two lines says nothing about the order in
// which the events are sent.
inline constexpr const char* kPatternCreateFinish = "NotifPatternCreateFinish";
inline constexpr const char* kPatternCreatePer = "NotifPatternCreatePer";
inline constexpr const char* kPlayerLevelUp = "NotifPlayerLevelUp";
// "Gage" is spelt this way in the constants and the texts throughout. Correcting it in one text
// alone would cut off code that uses the old literal.
inline constexpr const char* kPowerApplyToGage = "NotifPowerApplyToGage";
inline constexpr const char* kPowerChange = "NotifPowerChange";
inline constexpr const char* kPowerGageAnimationFinished = "NotifPowerGageAnimationFinished";
inline constexpr const char* kPowerGageAnimationStart = "NotifPowerGageAnimationStart";
inline constexpr const char* kRestoreDataError = "NotifRestoreDataError";
inline constexpr const char* kRestoreDataFinished = "NotifRestoreDataFinished";
inline constexpr const char* kRestoreItemComplete = "NotifRestoreItemComplete";
// The bare name is the beginning of the two after it, which carry the outcome in their endings. It
// needs a listener of its own.
inline constexpr const char* kSNSShare = "NotifSNSShare";
inline constexpr const char* kSNSShareFailed = "NotifSNSShareFailed";
inline constexpr const char* kSNSShareSuccess = "NotifSNSShareSuccess";
inline constexpr const char* kSavedScreenShot = "NotifSavedScreenShot";
inline constexpr const char* kSecTick = "NotifSecTick";
// The three names that start with kShowHud match the three that start with kHideHud, ending for
// ending. A new one on either side needs its partner added by hand.
inline constexpr const char* kShowHud = "NotifShowHud";
inline constexpr const char* kShowHudOverlay = "NotifShowHudOverlay";
inline constexpr const char* kShowHudRankingLoader = "NotifShowHudRankingLoader";
inline constexpr const char* kStaminaIncrease = "NotifStaminaIncrease";
inline constexpr const char* kStartTidewispFever = "NotifStartTidewispFever";
// The pair is not worded alike: "DidRegistered" here and "FailedToRegister" below. Neither text
// can be derived from the other.
inline constexpr const char* kSupportIdDidRegistered = "NotifSupportIdDidRegistered";
inline constexpr const char* kSupportIdFailedToRegister = "NotifSupportIdFailedToRegister";
inline constexpr const char* kSupportSkillFinish = "NotifSupportSkillFinish";
inline constexpr const char* kSupportSkillStart = "NotifSupportSkillStart";
// The last of the five texts that begin with "kNotif".
inline constexpr const char* kTidewispTapActionFinish = "kNotifTidewispTapActionFinish";
inline constexpr const char* kTrainingPointRecoverEffect = "NotifTrainingPointRecoverEffect";
inline constexpr const char* kTutorialCoinShopDescFinish = "NotifTutorialCoinShopDescFinish";
inline constexpr const char* kUseFood = "NotifUseFood";
inline constexpr const char* kVpUpModeFinish = "NotifVpUpModeFinish";
inline constexpr const char* kVpUpModeStart = "NotifVpUpModeStart";
// Nothing checks that the texts differ. A new constant given a text already in use would compile,
// and posting it would reach the listeners of the older event.
inline constexpr const char* kZelkieSkillRecoverEffect = "NotifZelkieSkillRecoverEffect";

} // namespace notif
} // namespace bramfin
