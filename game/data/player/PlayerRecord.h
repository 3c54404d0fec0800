#pragma once

#include "game/data/database/SQLiteBase.h"

#include <cstdint>

namespace bramfin {

/// The stored values of the player, with no rules: the setters neither cap nor announce. The rules are in E.
/// The keys' spellings are part of the save's format.
class PlayerRecord : public SQLiteBase {
public:
    PlayerRecord() : SQLiteBase("user_data") {}

    static constexpr SaveKey<int> kCoin{"coin"};
    /// Coins ever earned, as opposed to bought or given.
    static constexpr SaveKey<int> kCoinTotal{"coin_total"};
    static constexpr SaveKey<int> kDiamond{"diamond"};
    /// The part of the dia that was bought and is not yet spent.
    static constexpr SaveKey<int> kDiaIap{"dia_iap"};
    /// Training points.
    static constexpr SaveKey<int> kStamina{"stamina"};
    static constexpr SaveKey<int> kCandy{"candy"};
    static constexpr SaveKey<int> kTicket{"ticket"};
    static constexpr SaveKey<int> kHasDiaMachine{"has_dia_machine"};
    /// The point that entering a match costs.
    static constexpr SaveKey<int> kConmetitionPoint{"conmetition_point"};
    /// The current normal league; one past the last during the extra leagues.
    static constexpr SaveKey<int> kLeagueId{"league_id"};
    /// Pieces of food in the pond.
    static constexpr SaveKey<int> kFoodNum{"food_num"};
    /// 1 once the system was asked for leave to notify.
    static constexpr SaveKey<int> kLocalNotifDidAdk{"local_notif_did_adk"};
    static constexpr SaveKey<std::uint64_t> kExp{"exp"};
    /// Exp that is gained but has not yet passed through the gauge.
    static constexpr SaveKey<std::uint64_t> kExpDiffForGageAnimation{"exp_diff_for_gage_animation"};
    static constexpr SaveKey<int> kBackgroundId{"background_id"};
    static constexpr SaveKey<int> kMaxBramfinLevel{"max_bramfin_level"};
    /// This and the next two count occasions since the last random event of their kind.
    static constexpr SaveKey<int> kRandomEventTrainingCounter{"random_event_training_counter"};
    static constexpr SaveKey<int> kRandomEventCompetitionWinCounter{"random_event_competition_win_counter"};
    static constexpr SaveKey<int> kRandomEventCompetitionLoseCounter{"random_event_competition_lose_counter"};
    /// The event that waits in the pond, or 0.
    static constexpr SaveKey<int> kRandomEventHomeEventId{"random_event_home_event_id"};
    static constexpr SaveKey<int> kLastUnlockedId{"last_unlocked_id"};
    static constexpr SaveKey<int> kIsNewRod{"is_new_rod"};
    static constexpr SaveKey<int> kItemVpUpMode{"item_vp_up_mode"};
    static constexpr SaveKey<int> kTutorialStatus{"tutorial_status"};
    static constexpr SaveKey<int> kLastSeenTipsRank{"last_seen_tips_rank"};
    /// A new pond that has yet to be announced, or 0.
    static constexpr SaveKey<int> kNewBgStatus{"new_bg_status"};
    /// Achievements with a reward to claim.
    static constexpr SaveKey<int> kAchievementCount{"achievement_count"};
    static constexpr SaveKey<int> kDidBuySPack{"did_buy_s_pack"};
    static constexpr SaveKey<int> kDidBuyLPack{"did_buy_l_pack"};
    /// The position reached in the ticket exchange.
    static constexpr SaveKey<int> kCurrentTicketItem{"current_ticket_item"};
    static constexpr SaveKey<int> kGhostEventFlag{"ghost_event_flag"};

    int getCoin() const { return get(kCoin); }
    bool setCoin(int value) { return set(kCoin, value); }
    int getCoinTotal() const { return get(kCoinTotal); }
    bool setCoinTotal(int value) { return set(kCoinTotal, value); }
    int getDiamond() const { return get(kDiamond); }
    bool setDiamond(int value) { return set(kDiamond, value); }
    int getDiaIap() const { return get(kDiaIap); }
    bool setDiaIap(int value) { return set(kDiaIap, value); }
    int getStamina() const { return get(kStamina); }
    bool setStamina(int value) { return set(kStamina, value); }
    int getCandy() const { return get(kCandy); }
    bool setCandy(int value) { return set(kCandy, value); }
    int getTicket() const { return get(kTicket); }
    bool setTicket(int value) { return set(kTicket, value); }
    int getHasDiaMachine() const { return get(kHasDiaMachine); }
    bool setHasDiaMachine(int value) { return set(kHasDiaMachine, value); }
    int getConmetitionPoint() const { return get(kConmetitionPoint); }
    bool setConmetitionPoint(int value) { return set(kConmetitionPoint, value); }
    int getLeagueId() const { return get(kLeagueId); }
    bool setLeagueId(int value) { return set(kLeagueId, value); }
    int getFoodNum() const { return get(kFoodNum); }
    bool setFoodNum(int value) { return set(kFoodNum, value); }
    int getLocalNotifDidAdk() const { return get(kLocalNotifDidAdk); }
    bool setLocalNotifDidAdk(int value) { return set(kLocalNotifDidAdk, value); }
    std::uint64_t getExp() const { return get(kExp); }
    bool setExp(std::uint64_t value) { return set(kExp, value); }
    std::uint64_t getExpDiffForGageAnimation() const { return get(kExpDiffForGageAnimation); }
    bool setExpDiffForGageAnimation(std::uint64_t value) { return set(kExpDiffForGageAnimation, value); }
    int getBackgroundId() const { return get(kBackgroundId); }
    bool setBackgroundId(int value) { return set(kBackgroundId, value); }
    int getMaxBramfinLevel() const { return get(kMaxBramfinLevel); }
    bool setMaxBramfinLevel(int value) { return set(kMaxBramfinLevel, value); }
    int getRandomEventTrainingCounter() const { return get(kRandomEventTrainingCounter); }
    bool setRandomEventTrainingCounter(int value) { return set(kRandomEventTrainingCounter, value); }
    int getRandomEventCompetitionWinCounter() const { return get(kRandomEventCompetitionWinCounter); }
    bool setRandomEventCompetitionWinCounter(int value) { return set(kRandomEventCompetitionWinCounter, value); }
    int getRandomEventCompetitionLoseCounter() const { return get(kRandomEventCompetitionLoseCounter); }
    bool setRandomEventCompetitionLoseCounter(int value) { return set(kRandomEventCompetitionLoseCounter, value); }
    int getRandomEventHomeEventId() const { return get(kRandomEventHomeEventId); }
    bool setRandomEventHomeEventId(int value) { return set(kRandomEventHomeEventId, value); }
    int getLastUnlockedId() const { return get(kLastUnlockedId); }
    bool setLastUnlockedId(int value) { return set(kLastUnlockedId, value); }
    int getIsNewRod() const { return get(kIsNewRod); }
    bool setIsNewRod(int value) { return set(kIsNewRod, value); }
    int getItemVpUpMode() const { return get(kItemVpUpMode); }
    bool setItemVpUpMode(int value) { return set(kItemVpUpMode, value); }
    int getTutorialStatus() const { return get(kTutorialStatus); }
    bool setTutorialStatus(int value) { return set(kTutorialStatus, value); }
    int getLastSeenTipsRank() const { return get(kLastSeenTipsRank); }
    bool setLastSeenTipsRank(int value) { return set(kLastSeenTipsRank, value); }
    int getNewBgStatus() const { return get(kNewBgStatus); }
    bool setNewBgStatus(int value) { return set(kNewBgStatus, value); }
    int getAchievementCount() const { return get(kAchievementCount); }
    bool setAchievementCount(int value) { return set(kAchievementCount, value); }
    int getDidBuySPack() const { return get(kDidBuySPack); }
    bool setDidBuySPack(int value) { return set(kDidBuySPack, value); }
    int getDidBuyLPack() const { return get(kDidBuyLPack); }
    bool setDidBuyLPack(int value) { return set(kDidBuyLPack, value); }
    int getCurrentTicketItem() const { return get(kCurrentTicketItem); }
    bool setCurrentTicketItem(int value) { return set(kCurrentTicketItem, value); }
    int getGhostEventFlag() const { return get(kGhostEventFlag); }
    bool setGhostEventFlag(int value) { return set(kGhostEventFlag, value); }

    /// 0 when never set; TutorialStatus gives the other values their meaning.
    int getUnlockTutorialFlag(int id) const { return getInt(makeIdKey("unlock_tutorial", id)); }
    bool setUnlockTutorialFlag(int id, int value) { return setInt(makeIdKey("unlock_tutorial", id), value); }
};

} // namespace bramfin
