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

    bool setCoin(int value) { return set(kCoin, value); }
    void setCoinCache(int value) { setCache(kCoin, value); }
    void clearCoinCache() { clearCache(kCoin); }
    int getCoin() const { return get(kCoin); }
    int fetchCoin() const { return fetch(kCoin); }
    bool setCoinTotal(int value) { return set(kCoinTotal, value); }
    void setCoinTotalCache(int value) { setCache(kCoinTotal, value); }
    void clearCoinTotalCache() { clearCache(kCoinTotal); }
    int getCoinTotal() const { return get(kCoinTotal); }
    int fetchCoinTotal() const { return fetch(kCoinTotal); }
    bool setDiamond(int value) { return set(kDiamond, value); }
    void setDiamondCache(int value) { setCache(kDiamond, value); }
    void clearDiamondCache() { clearCache(kDiamond); }
    int getDiamond() const { return get(kDiamond); }
    int fetchDiamond() const { return fetch(kDiamond); }
    bool setDiaIap(int value) { return set(kDiaIap, value); }
    void setDiaIapCache(int value) { setCache(kDiaIap, value); }
    void clearDiaIapCache() { clearCache(kDiaIap); }
    int getDiaIap() const { return get(kDiaIap); }
    int fetchDiaIap() const { return fetch(kDiaIap); }
    bool setStamina(int value) { return set(kStamina, value); }
    void setStaminaCache(int value) { setCache(kStamina, value); }
    void clearStaminaCache() { clearCache(kStamina); }
    int getStamina() const { return get(kStamina); }
    int fetchStamina() const { return fetch(kStamina); }
    bool setCandy(int value) { return set(kCandy, value); }
    void setCandyCache(int value) { setCache(kCandy, value); }
    void clearCandyCache() { clearCache(kCandy); }
    int getCandy() const { return get(kCandy); }
    int fetchCandy() const { return fetch(kCandy); }
    bool setTicket(int value) { return set(kTicket, value); }
    void setTicketCache(int value) { setCache(kTicket, value); }
    void clearTicketCache() { clearCache(kTicket); }
    int getTicket() const { return get(kTicket); }
    int fetchTicket() const { return fetch(kTicket); }
    int getHasDiaMachine() const { return get(kHasDiaMachine); }
    int fetchHasDiaMachine() const { return fetch(kHasDiaMachine); }
    bool setHasDiaMachine(int value) { return set(kHasDiaMachine, value); }
    void setHasDiaMachineCache(int value) { setCache(kHasDiaMachine, value); }
    void clearHasDiaMachineCache() { clearCache(kHasDiaMachine); }
    bool setConmetitionPoint(int value) { return set(kConmetitionPoint, value); }
    void setConmetitionPointCache(int value) { setCache(kConmetitionPoint, value); }
    void clearConmetitionPointCache() { clearCache(kConmetitionPoint); }
    int getConmetitionPoint() const { return get(kConmetitionPoint); }
    int fetchConmetitionPoint() const { return fetch(kConmetitionPoint); }
    int getLeagueId() const { return get(kLeagueId); }
    int fetchLeagueId() const { return fetch(kLeagueId); }
    bool setLeagueId(int value) { return set(kLeagueId, value); }
    void setLeagueIdCache(int value) { setCache(kLeagueId, value); }
    void clearLeagueIdCache() { clearCache(kLeagueId); }
    int getFoodNum() const { return get(kFoodNum); }
    int fetchFoodNum() const { return fetch(kFoodNum); }
    bool setFoodNum(int value) { return set(kFoodNum, value); }
    void setFoodNumCache(int value) { setCache(kFoodNum, value); }
    void clearFoodNumCache() { clearCache(kFoodNum); }
    int getLocalNotifDidAdk() const { return get(kLocalNotifDidAdk); }
    int fetchLocalNotifDidAdk() const { return fetch(kLocalNotifDidAdk); }
    bool setLocalNotifDidAdk(int value) { return set(kLocalNotifDidAdk, value); }
    void setLocalNotifDidAdkCache(int value) { setCache(kLocalNotifDidAdk, value); }
    void clearLocalNotifDidAdkCache() { clearCache(kLocalNotifDidAdk); }
    bool setExp(std::uint64_t value) { return set(kExp, value); }
    void setExpCache(std::uint64_t value) { setCache(kExp, value); }
    void clearExpCache() { clearCache(kExp); }
    std::uint64_t getExp() const { return get(kExp); }
    std::uint64_t fetchExp() const { return fetch(kExp); }
    std::uint64_t getExpDiffForGageAnimation() const { return get(kExpDiffForGageAnimation); }
    std::uint64_t fetchExpDiffForGageAnimation() const { return fetch(kExpDiffForGageAnimation); }
    bool setExpDiffForGageAnimation(std::uint64_t value) { return set(kExpDiffForGageAnimation, value); }
    void setExpDiffForGageAnimationCache(std::uint64_t value) { setCache(kExpDiffForGageAnimation, value); }
    void clearExpDiffForGageAnimationCache() { clearCache(kExpDiffForGageAnimation); }
    int getBackgroundId() const { return get(kBackgroundId); }
    int fetchBackgroundId() const { return fetch(kBackgroundId); }
    bool setBackgroundId(int value) { return set(kBackgroundId, value); }
    void setBackgroundIdCache(int value) { setCache(kBackgroundId, value); }
    void clearBackgroundIdCache() { clearCache(kBackgroundId); }
    int getMaxBramfinLevel() const { return get(kMaxBramfinLevel); }
    int fetchMaxBramfinLevel() const { return fetch(kMaxBramfinLevel); }
    bool setMaxBramfinLevel(int value) { return set(kMaxBramfinLevel, value); }
    void setMaxBramfinLevelCache(int value) { setCache(kMaxBramfinLevel, value); }
    void clearMaxBramfinLevelCache() { clearCache(kMaxBramfinLevel); }
    int getRandomEventTrainingCounter() const { return get(kRandomEventTrainingCounter); }
    int fetchRandomEventTrainingCounter() const { return fetch(kRandomEventTrainingCounter); }
    bool setRandomEventTrainingCounter(int value) { return set(kRandomEventTrainingCounter, value); }
    void setRandomEventTrainingCounterCache(int value) { setCache(kRandomEventTrainingCounter, value); }
    void clearRandomEventTrainingCounterCache() { clearCache(kRandomEventTrainingCounter); }
    int getRandomEventCompetitionWinCounter() const { return get(kRandomEventCompetitionWinCounter); }
    int fetchRandomEventCompetitionWinCounter() const { return fetch(kRandomEventCompetitionWinCounter); }
    bool setRandomEventCompetitionWinCounter(int value) { return set(kRandomEventCompetitionWinCounter, value); }
    void setRandomEventCompetitionWinCounterCache(int value) { setCache(kRandomEventCompetitionWinCounter, value); }
    void clearRandomEventCompetitionWinCounterCache() { clearCache(kRandomEventCompetitionWinCounter); }
    int getRandomEventCompetitionLoseCounter() const { return get(kRandomEventCompetitionLoseCounter); }
    int fetchRandomEventCompetitionLoseCounter() const { return fetch(kRandomEventCompetitionLoseCounter); }
    bool setRandomEventCompetitionLoseCounter(int value) { return set(kRandomEventCompetitionLoseCounter, value); }
    void setRandomEventCompetitionLoseCounterCache(int value) { setCache(kRandomEventCompetitionLoseCounter, value); }
    void clearRandomEventCompetitionLoseCounterCache() { clearCache(kRandomEventCompetitionLoseCounter); }
    int getRandomEventHomeEventId() const { return get(kRandomEventHomeEventId); }
    int fetchRandomEventHomeEventId() const { return fetch(kRandomEventHomeEventId); }
    bool setRandomEventHomeEventId(int value) { return set(kRandomEventHomeEventId, value); }
    void setRandomEventHomeEventIdCache(int value) { setCache(kRandomEventHomeEventId, value); }
    void clearRandomEventHomeEventIdCache() { clearCache(kRandomEventHomeEventId); }
    int getLastUnlockedId() const { return get(kLastUnlockedId); }
    int fetchLastUnlockedId() const { return fetch(kLastUnlockedId); }
    bool setLastUnlockedId(int value) { return set(kLastUnlockedId, value); }
    void setLastUnlockedIdCache(int value) { setCache(kLastUnlockedId, value); }
    void clearLastUnlockedIdCache() { clearCache(kLastUnlockedId); }
    int getIsNewRod() const { return get(kIsNewRod); }
    int fetchIsNewRod() const { return fetch(kIsNewRod); }
    bool setIsNewRod(int value) { return set(kIsNewRod, value); }
    void setIsNewRodCache(int value) { setCache(kIsNewRod, value); }
    void clearIsNewRodCache() { clearCache(kIsNewRod); }
    int getItemVpUpMode() const { return get(kItemVpUpMode); }
    int fetchItemVpUpMode() const { return fetch(kItemVpUpMode); }
    bool setItemVpUpMode(int value) { return set(kItemVpUpMode, value); }
    void setItemVpUpModeCache(int value) { setCache(kItemVpUpMode, value); }
    void clearItemVpUpModeCache() { clearCache(kItemVpUpMode); }
    int getTutorialStatus() const { return get(kTutorialStatus); }
    int fetchTutorialStatus() const { return fetch(kTutorialStatus); }
    bool setTutorialStatus(int value) { return set(kTutorialStatus, value); }
    void setTutorialStatusCache(int value) { setCache(kTutorialStatus, value); }
    void clearTutorialStatusCache() { clearCache(kTutorialStatus); }
    int getLastSeenTipsRank() const { return get(kLastSeenTipsRank); }
    int fetchLastSeenTipsRank() const { return fetch(kLastSeenTipsRank); }
    bool setLastSeenTipsRank(int value) { return set(kLastSeenTipsRank, value); }
    void setLastSeenTipsRankCache(int value) { setCache(kLastSeenTipsRank, value); }
    void clearLastSeenTipsRankCache() { clearCache(kLastSeenTipsRank); }
    int getNewBgStatus() const { return get(kNewBgStatus); }
    int fetchNewBgStatus() const { return fetch(kNewBgStatus); }
    bool setNewBgStatus(int value) { return set(kNewBgStatus, value); }
    void setNewBgStatusCache(int value) { setCache(kNewBgStatus, value); }
    void clearNewBgStatusCache() { clearCache(kNewBgStatus); }
    int getAchievementCount() const { return get(kAchievementCount); }
    int fetchAchievementCount() const { return fetch(kAchievementCount); }
    bool setAchievementCount(int value) { return set(kAchievementCount, value); }
    void setAchievementCountCache(int value) { setCache(kAchievementCount, value); }
    void clearAchievementCountCache() { clearCache(kAchievementCount); }
    int getDidBuySPack() const { return get(kDidBuySPack); }
    int fetchDidBuySPack() const { return fetch(kDidBuySPack); }
    bool setDidBuySPack(int value) { return set(kDidBuySPack, value); }
    void setDidBuySPackCache(int value) { setCache(kDidBuySPack, value); }
    void clearDidBuySPackCache() { clearCache(kDidBuySPack); }
    int getDidBuyLPack() const { return get(kDidBuyLPack); }
    int fetchDidBuyLPack() const { return fetch(kDidBuyLPack); }
    bool setDidBuyLPack(int value) { return set(kDidBuyLPack, value); }
    void setDidBuyLPackCache(int value) { setCache(kDidBuyLPack, value); }
    void clearDidBuyLPackCache() { clearCache(kDidBuyLPack); }
    int getCurrentTicketItem() const { return get(kCurrentTicketItem); }
    int fetchCurrentTicketItem() const { return fetch(kCurrentTicketItem); }
    bool setCurrentTicketItem(int value) { return set(kCurrentTicketItem, value); }
    void setCurrentTicketItemCache(int value) { setCache(kCurrentTicketItem, value); }
    void clearCurrentTicketItemCache() { clearCache(kCurrentTicketItem); }
    int getGhostEventFlag() const { return get(kGhostEventFlag); }
    int fetchGhostEventFlag() const { return fetch(kGhostEventFlag); }
    bool setGhostEventFlag(int value) { return set(kGhostEventFlag, value); }
    void setGhostEventFlagCache(int value) { setCache(kGhostEventFlag, value); }
    void clearGhostEventFlagCache() { clearCache(kGhostEventFlag); }

    /// 0 when never set; TutorialStatus gives the other values their meaning.
    int getUnlockTutorialFlag(int id) const { return getInt(makeIdKey("unlock_tutorial", id)); }
    bool setUnlockTutorialFlag(int id, int value) { return setInt(makeIdKey("unlock_tutorial", id), value); }
};

} // namespace bramfin
