/*
 * Gives each of the player's saved numbers a typed key and five thin accessors, which hand that
 * key to SQLiteBase. The accessors of a value differ only in the base method they call, so
 * storing, caching and reading follow the same path for every one of them. The record links no
 * value to another: a caller that changes two related ones, such as the coins and their total,
 * must write both. The unlock tutorial flags stand outside this pattern, since their keys are
 * built from an id at run time.
 */
#pragma once

#include "game/data/database/SQLiteBase.h"

#include <cstdint>

namespace bramfin {

/// The stored values of the player, with no rules: the setters neither cap nor announce. The rules are in E.
/// The keys' spellings are part of the save's format.
class PlayerRecord : public SQLiteBase {
public:
    // Y passes extra_league_data here instead, which keeps its exp_diff_for_gage_animation apart
    // from the key of the same spelling in this record.
    PlayerRecord() : SQLiteBase("user_data") {}

    // The type in SaveKey settles what get returns and what set takes. The constant may be renamed
    // freely, but the string may not, or the values already saved under it would no longer be
    // found.
    static constexpr SaveKey<int> kCoin{"coin"};
    /// Coins ever earned, as opposed to bought or given.
    static constexpr SaveKey<int> kCoinTotal{"coin_total"};
    // The whole holding, bought and earned together. With 100 here and 30 in dia_iap the player
    // has 100 to spend, not 130.
    static constexpr SaveKey<int> kDiamond{"diamond"};
    /// The part of the dia that was bought and is not yet spent.
    static constexpr SaveKey<int> kDiaIap{"dia_iap"};
    /// Training points.
    static constexpr SaveKey<int> kStamina{"stamina"};
    // Y hands candy out through E::addCandy each time its gauge is filled.
    static constexpr SaveKey<int> kCandy{"candy"};
    // An amount, unlike kCurrentTicketItem, which is a position; paying tickets and moving on in
    // the exchange are two separate writes.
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
    // Unsigned and 64 bits wide, so it can grow past the range of an int. Taking away more than is
    // there wraps round to a huge number instead of going below zero, so compare before
    // subtracting.
    static constexpr SaveKey<std::uint64_t> kExp{"exp"};
    /// Exp that is gained but has not yet passed through the gauge.
    static constexpr SaveKey<std::uint64_t> kExpDiffForGageAnimation{"exp_diff_for_gage_animation"};
    static constexpr SaveKey<int> kBackgroundId{"background_id"};
    static constexpr SaveKey<int> kMaxBramfinLevel{"max_bramfin_level"};
    /// This and the next two count occasions since the last random event of their kind.
    static constexpr SaveKey<int> kRandomEventTrainingCounter{"random_event_training_counter"};
    // Wins and losses are counted under separate keys, so an event after a win can start its own
    // count again without disturbing the one for losses.
    static constexpr SaveKey<int> kRandomEventCompetitionWinCounter{"random_event_competition_win_counter"};
    static constexpr SaveKey<int> kRandomEventCompetitionLoseCounter{"random_event_competition_lose_counter"};
    /// The event that waits in the pond, or 0.
    static constexpr SaveKey<int> kRandomEventHomeEventId{"random_event_home_event_id"};
    // Room for a single id: a newer one replaces the one before it.
    static constexpr SaveKey<int> kLastUnlockedId{"last_unlocked_id"};
    static constexpr SaveKey<int> kIsNewRod{"is_new_rod"};
    static constexpr SaveKey<int> kItemVpUpMode{"item_vp_up_mode"};
    // Holds the number of a TutorialStep, from 0 for NewPlayer to 14 for Finished. Renumbering the
    // steps would change what existing saves mean.
    static constexpr SaveKey<int> kTutorialStatus{"tutorial_status"};
    static constexpr SaveKey<int> kLastSeenTipsRank{"last_seen_tips_rank"};
    /// A new pond that has yet to be announced, or 0.
    static constexpr SaveKey<int> kNewBgStatus{"new_bg_status"};
    /// Achievements with a reward to claim.
    static constexpr SaveKey<int> kAchievementCount{"achievement_count"};
    // The two packs have a key each, so that buying one does not mark the other as bought.
    static constexpr SaveKey<int> kDidBuySPack{"did_buy_s_pack"};
    static constexpr SaveKey<int> kDidBuyLPack{"did_buy_l_pack"};
    /// The position reached in the ticket exchange.
    static constexpr SaveKey<int> kCurrentTicketItem{"current_ticket_item"};
    static constexpr SaveKey<int> kGhostEventFlag{"ghost_event_flag"};

    // Leaves coin_total alone. Earning 50 coins with 200 in hand takes two writes: 250 here, and
    // the old total plus 50 through setCoinTotal.
    virtual bool setCoin(int value) { return set(kCoin, value); }
    // Returns nothing, unlike setCoin, so the caller cannot learn from it whether the value was
    // taken.
    virtual void setCoinCache(int value) { setCache(kCoin, value); }
    virtual void clearCoinCache() { clearCache(kCoin); }
    // Virtual like the other accessors of the fixed keys, so a derived class can put its own rules
    // in front of the plain read or write without a change to the callers.
    virtual int getCoin() const { return get(kCoin); }
    // Goes through the base's fetch where getCoin goes through get. Y::addToCandyExp shows such a
    // read in use: it adds to a fetched value and stores the sum.
    virtual int fetchCoin() const { return fetch(kCoin); }
    // Spending must not lower this total, and a lower value is not refused here, so the caller has
    // to keep it growing.
    virtual bool setCoinTotal(int value) { return set(kCoinTotal, value); }
    virtual void setCoinTotalCache(int value) { setCache(kCoinTotal, value); }
    virtual void clearCoinTotalCache() { clearCache(kCoinTotal); }
    virtual int getCoinTotal() const { return get(kCoinTotal); }
    virtual int fetchCoinTotal() const { return fetch(kCoinTotal); }
    // Leaves dia_iap as it is. If 80 of 100 diamonds are spent and 30 were bought, 20 is written
    // here and the bought part must come down to 20 or less, or it would exceed the whole.
    virtual bool setDiamond(int value) { return set(kDiamond, value); }
    virtual void setDiamondCache(int value) { setCache(kDiamond, value); }
    virtual void clearDiamondCache() { clearCache(kDiamond); }
    virtual int getDiamond() const { return get(kDiamond); }
    virtual int fetchDiamond() const { return fetch(kDiamond); }
    // The value has to lie between 0 and the diamonds held, since it counts a part of them. Buying
    // 50 raises both numbers by 50, while a gift raises only the diamonds.
    virtual bool setDiaIap(int value) { return set(kDiaIap, value); }
    virtual void setDiaIapCache(int value) { setCache(kDiaIap, value); }
    virtual void clearDiaIapCache() { clearCache(kDiaIap); }
    virtual int getDiaIap() const { return get(kDiaIap); }
    virtual int fetchDiaIap() const { return fetch(kDiaIap); }
    // Y's gauge rewards go through E::addStamina rather than this setter, which would store a
    // number of any size as it stands.
    virtual bool setStamina(int value) { return set(kStamina, value); }
    virtual void setStaminaCache(int value) { setCache(kStamina, value); }
    virtual void clearStaminaCache() { clearCache(kStamina); }
    virtual int getStamina() const { return get(kStamina); }
    virtual int fetchStamina() const { return fetch(kStamina); }
    // Takes the new holding, not the gain: 3 candies on top of 4 means passing 7.
    virtual bool setCandy(int value) { return set(kCandy, value); }
    virtual void setCandyCache(int value) { setCache(kCandy, value); }
    virtual void clearCandyCache() { clearCache(kCandy); }
    virtual int getCandy() const { return get(kCandy); }
    virtual int fetchCandy() const { return fetch(kCandy); }
    virtual bool setTicket(int value) { return set(kTicket, value); }
    virtual void setTicketCache(int value) { setCache(kTicket, value); }
    virtual void clearTicketCache() { clearCache(kTicket); }
    virtual int getTicket() const { return get(kTicket); }
    virtual int fetchTicket() const { return fetch(kTicket); }
    // Comes back as the stored int, so in a condition any value but 0 counts as true.
    virtual int getHasDiaMachine() const { return get(kHasDiaMachine); }
    virtual int fetchHasDiaMachine() const { return fetch(kHasDiaMachine); }
    virtual bool setHasDiaMachine(int value) { return set(kHasDiaMachine, value); }
    virtual void setHasDiaMachineCache(int value) { setCache(kHasDiaMachine, value); }
    virtual void clearHasDiaMachineCache() { clearCache(kHasDiaMachine); }
    // Spelled after its key, whereas the method on E that adds points is addCompetitionPoint; a
    // search for one spelling misses the other.
    virtual bool setConmetitionPoint(int value) { return set(kConmetitionPoint, value); }
    virtual void setConmetitionPointCache(int value) { setCache(kConmetitionPoint, value); }
    virtual void clearConmetitionPointCache() { clearCache(kConmetitionPoint); }
    virtual int getConmetitionPoint() const { return get(kConmetitionPoint); }
    virtual int fetchConmetitionPoint() const { return fetch(kConmetitionPoint); }
    // Does not name the league being played during the extra leagues. If the last normal league
    // were 20, this would give 21, while Y::getExtraLeagueId starts from 101. Ask Y::isExtraLeague
    // first to know which id applies.
    virtual int getLeagueId() const { return get(kLeagueId); }
    virtual int fetchLeagueId() const { return fetch(kLeagueId); }
    virtual bool setLeagueId(int value) { return set(kLeagueId, value); }
    virtual void setLeagueIdCache(int value) { setCache(kLeagueId, value); }
    virtual void clearLeagueIdCache() { clearCache(kLeagueId); }
    virtual int getFoodNum() const { return get(kFoodNum); }
    virtual int fetchFoodNum() const { return fetch(kFoodNum); }
    virtual bool setFoodNum(int value) { return set(kFoodNum, value); }
    virtual void setFoodNumCache(int value) { setCache(kFoodNum, value); }
    virtual void clearFoodNumCache() { clearCache(kFoodNum); }
    virtual int getLocalNotifDidAdk() const { return get(kLocalNotifDidAdk); }
    virtual int fetchLocalNotifDidAdk() const { return fetch(kLocalNotifDidAdk); }
    // Records the asking and not the answer, so 1 does not mean that notifications are allowed.
    virtual bool setLocalNotifDidAdk(int value) { return set(kLocalNotifDidAdk, value); }
    virtual void setLocalNotifDidAdkCache(int value) { setCache(kLocalNotifDidAdk, value); }
    virtual void clearLocalNotifDidAdkCache() { clearCache(kLocalNotifDidAdk); }
    // Touches neither the rank nor the pending exp. Passing exp through the gauge changes this
    // value and the pending one, so both writes belong in one Transaction, as in
    // Y::applyExpToGage; otherwise a failure between them could lose exp or count it twice.
    virtual bool setExp(std::uint64_t value) { return set(kExp, value); }
    virtual void setExpCache(std::uint64_t value) { setCache(kExp, value); }
    virtual void clearExpCache() { clearCache(kExp); }
    virtual std::uint64_t getExp() const { return get(kExp); }
    virtual std::uint64_t fetchExp() const { return fetch(kExp); }
    virtual std::uint64_t getExpDiffForGageAnimation() const { return get(kExpDiffForGageAnimation); }
    virtual std::uint64_t fetchExpDiffForGageAnimation() const { return fetch(kExpDiffForGageAnimation); }
    // Replaces the pending amount. With 40 pending and 25 gained, pass 65; passing 25 would drop
    // the 40 that the gauge has not yet taken.
    virtual bool setExpDiffForGageAnimation(std::uint64_t value) { return set(kExpDiffForGageAnimation, value); }
    virtual void setExpDiffForGageAnimationCache(std::uint64_t value) { setCache(kExpDiffForGageAnimation, value); }
    virtual void clearExpDiffForGageAnimationCache() { clearCache(kExpDiffForGageAnimation); }
    virtual int getBackgroundId() const { return get(kBackgroundId); }
    virtual int fetchBackgroundId() const { return fetch(kBackgroundId); }
    virtual bool setBackgroundId(int value) { return set(kBackgroundId, value); }
    virtual void setBackgroundIdCache(int value) { setCache(kBackgroundId, value); }
    virtual void clearBackgroundIdCache() { clearCache(kBackgroundId); }
    virtual int getMaxBramfinLevel() const { return get(kMaxBramfinLevel); }
    virtual int fetchMaxBramfinLevel() const { return fetch(kMaxBramfinLevel); }
    // Stores a lower level as readily as a higher one, so compare with the stored maximum before
    // calling.
    virtual bool setMaxBramfinLevel(int value) { return set(kMaxBramfinLevel, value); }
    virtual void setMaxBramfinLevelCache(int value) { setCache(kMaxBramfinLevel, value); }
    virtual void clearMaxBramfinLevelCache() { clearCache(kMaxBramfinLevel); }
    virtual int getRandomEventTrainingCounter() const { return get(kRandomEventTrainingCounter); }
    virtual int fetchRandomEventTrainingCounter() const { return fetch(kRandomEventTrainingCounter); }
    // Counting an occasion means writing the value read plus one, and an event of this kind means
    // writing 0.
    virtual bool setRandomEventTrainingCounter(int value) { return set(kRandomEventTrainingCounter, value); }
    virtual void setRandomEventTrainingCounterCache(int value) { setCache(kRandomEventTrainingCounter, value); }
    virtual void clearRandomEventTrainingCounterCache() { clearCache(kRandomEventTrainingCounter); }
    virtual int getRandomEventCompetitionWinCounter() const { return get(kRandomEventCompetitionWinCounter); }
    virtual int fetchRandomEventCompetitionWinCounter() const { return fetch(kRandomEventCompetitionWinCounter); }
    virtual bool setRandomEventCompetitionWinCounter(int value) {
        return set(kRandomEventCompetitionWinCounter, value);
    }
    virtual void setRandomEventCompetitionWinCounterCache(int value) {
        setCache(kRandomEventCompetitionWinCounter, value);
    }
    virtual void clearRandomEventCompetitionWinCounterCache() { clearCache(kRandomEventCompetitionWinCounter); }
    virtual int getRandomEventCompetitionLoseCounter() const { return get(kRandomEventCompetitionLoseCounter); }
    virtual int fetchRandomEventCompetitionLoseCounter() const { return fetch(kRandomEventCompetitionLoseCounter); }
    virtual bool setRandomEventCompetitionLoseCounter(int value) {
        return set(kRandomEventCompetitionLoseCounter, value);
    }
    virtual void setRandomEventCompetitionLoseCounterCache(int value) {
        setCache(kRandomEventCompetitionLoseCounter, value);
    }
    virtual void clearRandomEventCompetitionLoseCounterCache() { clearCache(kRandomEventCompetitionLoseCounter); }
    virtual int getRandomEventHomeEventId() const { return get(kRandomEventHomeEventId); }
    virtual int fetchRandomEventHomeEventId() const { return fetch(kRandomEventHomeEventId); }
    // Write 0 once the event is over, since any other value counts as one still waiting. A second
    // id takes the place of the first; they do not queue.
    virtual bool setRandomEventHomeEventId(int value) { return set(kRandomEventHomeEventId, value); }
    virtual void setRandomEventHomeEventIdCache(int value) { setCache(kRandomEventHomeEventId, value); }
    virtual void clearRandomEventHomeEventIdCache() { clearCache(kRandomEventHomeEventId); }
    virtual int getLastUnlockedId() const { return get(kLastUnlockedId); }
    virtual int fetchLastUnlockedId() const { return fetch(kLastUnlockedId); }
    virtual bool setLastUnlockedId(int value) { return set(kLastUnlockedId, value); }
    virtual void setLastUnlockedIdCache(int value) { setCache(kLastUnlockedId, value); }
    virtual void clearLastUnlockedIdCache() { clearCache(kLastUnlockedId); }
    virtual int getIsNewRod() const { return get(kIsNewRod); }
    virtual int fetchIsNewRod() const { return fetch(kIsNewRod); }
    virtual bool setIsNewRod(int value) { return set(kIsNewRod, value); }
    virtual void setIsNewRodCache(int value) { setCache(kIsNewRod, value); }
    virtual void clearIsNewRodCache() { clearCache(kIsNewRod); }
    virtual int getItemVpUpMode() const { return get(kItemVpUpMode); }
    virtual int fetchItemVpUpMode() const { return fetch(kItemVpUpMode); }
    virtual bool setItemVpUpMode(int value) { return set(kItemVpUpMode, value); }
    virtual void setItemVpUpModeCache(int value) { setCache(kItemVpUpMode, value); }
    virtual void clearItemVpUpModeCache() { clearCache(kItemVpUpMode); }
    virtual int getTutorialStatus() const { return get(kTutorialStatus); }
    virtual int fetchTutorialStatus() const { return fetch(kTutorialStatus); }
    // Stores the step without the rewards for finishing. TutorialStatus::setStatus makes this call
    // through E and grants them in the same transaction, so the last step should be stored that
    // way.
    virtual bool setTutorialStatus(int value) { return set(kTutorialStatus, value); }
    virtual void setTutorialStatusCache(int value) { setCache(kTutorialStatus, value); }
    virtual void clearTutorialStatusCache() { clearCache(kTutorialStatus); }
    virtual int getLastSeenTipsRank() const { return get(kLastSeenTipsRank); }
    virtual int fetchLastSeenTipsRank() const { return fetch(kLastSeenTipsRank); }
    virtual bool setLastSeenTipsRank(int value) { return set(kLastSeenTipsRank, value); }
    virtual void setLastSeenTipsRankCache(int value) { setCache(kLastSeenTipsRank, value); }
    virtual void clearLastSeenTipsRankCache() { clearCache(kLastSeenTipsRank); }
    virtual int getNewBgStatus() const { return get(kNewBgStatus); }
    virtual int fetchNewBgStatus() const { return fetch(kNewBgStatus); }
    // Has to go back to 0 after the announcement, or the same pond would still count as
    // unannounced.
    virtual bool setNewBgStatus(int value) { return set(kNewBgStatus, value); }
    virtual void setNewBgStatusCache(int value) { setCache(kNewBgStatus, value); }
    virtual void clearNewBgStatusCache() { clearCache(kNewBgStatus); }
    virtual int getAchievementCount() const { return get(kAchievementCount); }
    virtual int fetchAchievementCount() const { return fetch(kAchievementCount); }
    // Follows the rewards still to be claimed, so it falls with a claim as well as rising with an
    // achievement.
    virtual bool setAchievementCount(int value) { return set(kAchievementCount, value); }
    virtual void setAchievementCountCache(int value) { setCache(kAchievementCount, value); }
    virtual void clearAchievementCountCache() { clearCache(kAchievementCount); }
    virtual int getDidBuySPack() const { return get(kDidBuySPack); }
    virtual int fetchDidBuySPack() const { return fetch(kDidBuySPack); }
    virtual bool setDidBuySPack(int value) { return set(kDidBuySPack, value); }
    virtual void setDidBuySPackCache(int value) { setCache(kDidBuySPack, value); }
    virtual void clearDidBuySPackCache() { clearCache(kDidBuySPack); }
    virtual int getDidBuyLPack() const { return get(kDidBuyLPack); }
    virtual int fetchDidBuyLPack() const { return fetch(kDidBuyLPack); }
    virtual bool setDidBuyLPack(int value) { return set(kDidBuyLPack, value); }
    virtual void setDidBuyLPackCache(int value) { setCache(kDidBuyLPack, value); }
    virtual void clearDidBuyLPackCache() { clearCache(kDidBuyLPack); }
    virtual int getCurrentTicketItem() const { return get(kCurrentTicketItem); }
    virtual int fetchCurrentTicketItem() const { return fetch(kCurrentTicketItem); }
    virtual bool setCurrentTicketItem(int value) { return set(kCurrentTicketItem, value); }
    virtual void setCurrentTicketItemCache(int value) { setCache(kCurrentTicketItem, value); }
    virtual void clearCurrentTicketItemCache() { clearCache(kCurrentTicketItem); }
    virtual int getGhostEventFlag() const { return get(kGhostEventFlag); }
    virtual int fetchGhostEventFlag() const { return fetch(kGhostEventFlag); }
    virtual bool setGhostEventFlag(int value) { return set(kGhostEventFlag, value); }
    virtual void setGhostEventFlagCache(int value) { setCache(kGhostEventFlag, value); }
    virtual void clearGhostEventFlagCache() { clearCache(kGhostEventFlag); }

    /// 0 when never set; TutorialStatus gives the other values their meaning.
    int getUnlockTutorialFlag(int id) const { return getInt(makeIdKey("unlock_tutorial", id)); }
    // The id is not checked against the unlockflag constants; a new flag needs a number that is
    // not yet in use. TutorialStatus stores 1 for false and 2 for true, so passing a plain C++
    // true would store 1 and be read back as false.
    bool setUnlockTutorialFlag(int id, int value) { return setInt(makeIdKey("unlock_tutorial", id), value); }

protected:
    /// Not virtual: the one record is never freed.
    ~PlayerRecord() = default;
};

} // namespace bramfin
