#pragma once

#include "game/data/database/SQLiteBase.h"

#include <cstdint>
#include <string>

namespace bramfin {

/// How a fish's career ended.
enum class RetirementType { None = 0, LevelMax = 1, ByPlayer = 2, RandomEvent = 3, Evolution = 4, LeagueVictory = 5 };

/// The stored values of the current fish, with no rules; those are in B. The keys' spellings are part of the save's
/// format.
class FishRecord : public SQLiteBase {
public:
    /// Values of the gender. Anything but kMale is shown as female.
    static constexpr int kMale = 1;
    static constexpr int kFemale = 2;

    FishRecord() : SQLiteBase("bramfin_data") {}

    static constexpr SaveKey<int> kGeneration{"generation"};
    static constexpr SaveKey<int> kMaxLevel{"max_level"};
    /// The size in percent at which the fish is drawn at its level cap.
    static constexpr SaveKey<int> kMaxSize{"max_size"};
    static constexpr SaveKey<std::string> kStoredName{"name"};
    static constexpr SaveKey<std::string> kNamePrev{"name_prev"};
    static constexpr SaveKey<int> kGender{"gender"};
    static constexpr SaveKey<int> kPatternId{"pattern_id"};
    /// A growth type that an event has granted early, or 0.
    static constexpr SaveKey<int> kGrowthSizeForRandomEvent{"growth_size_for_random_event"};
    static constexpr SaveKey<std::uint64_t> kPower{"power"};
    /// Power that is gained but has not yet passed through the gauge.
    static constexpr SaveKey<std::uint64_t> kPowerDiffForGageAnimation{"power_diff_for_gage_animation"};
    static constexpr SaveKey<int> kCompetitionId{"competition_id"};
    /// This and the next three are the furthest matches that any generation has entered and won.
    static constexpr SaveKey<int> kMaxCompetitionId{"max_competition_id"};
    static constexpr SaveKey<int> kMaxCompetitionWinId{"max_competition_win_id"};
    static constexpr SaveKey<int> kMaxExtraLeagueCompetitionId{"max_extra_league_competition_id"};
    static constexpr SaveKey<int> kMaxExtraLeagueCompetitionWinId{"max_extra_league_competition_win_id"};
    /// The levels whose coins wait to be collected, joined by commas.
    static constexpr SaveKey<std::string> kLevelupBonusStr{"levelup_bonus_str"};
    static constexpr SaveKey<RetirementType> kRetirementType{"retirement_type"};
    static constexpr SaveKey<int> kIsDrakkow{"is_drakkow"};
    static constexpr SaveKey<RetirementType> kRetirementTypePrevious{"retirement_type_previous"};
    /// The pond spirit: percent added to every gain of power, kept across generations.
    static constexpr SaveKey<int> kIkesuBonus{"ikesu_bonus"};
    static constexpr SaveKey<int> kIkesuBonusDiff{"ikesu_bonus_diff"};
    static constexpr SaveKey<int> kReFishingCount{"re_fishing_count"};
    static constexpr SaveKey<int> kEatCount{"eat_count"};
    static constexpr SaveKey<int> kTrainingCount{"training_count"};
    static constexpr SaveKey<int> kEventCount{"event_count"};
    static constexpr SaveKey<int> kWinCount{"win_count"};
    /// The league whose master this fish has beaten.
    static constexpr SaveKey<int> kConauerLeagueId{"conauer_league_id"};
    /// The random event that ended the career, or 0.
    static constexpr SaveKey<int> kRetirementTypeForAccident{"retirement_type_for_accident"};
    static constexpr SaveKey<int> kIndivisualBonusType{"indivisual_bonus_type"};
    static constexpr SaveKey<int> kIndivisualBonusNum{"indivisual_bonus_num"};
    static constexpr SaveKey<int> kIndivisualBonusRarity{"indivisual_bonus_rarity"};
    /// The retired fish that the pond shows first, or 0 for any.
    static constexpr SaveKey<int> kBgBramfinGeneration{"bg_bramfin_generation"};
    static constexpr SaveKey<int> kBackgroundBramfin1{"background_bramfin_1"};
    static constexpr SaveKey<int> kBackgroundBramfin2{"background_bramfin_2"};
    static constexpr SaveKey<int> kBackgroundBramfin3{"background_bramfin_3"};
    static constexpr SaveKey<int> kBackgroundBramfin4{"background_bramfin_4"};
    static constexpr SaveKey<int> kBackgroundBramfin5{"background_bramfin_5"};
    /// 1 from the catch until the fish has been dropped into the pond.
    static constexpr SaveKey<int> kAfterFishingFlag{"after_fishing_flag"};
    /// The best jump, in centimetres.
    static constexpr SaveKey<int> kHighScore{"high_score"};
    /// Matches lost since the last win.
    static constexpr SaveKey<int> kLoseCount{"lose_count"};
    static constexpr SaveKey<int> kTapEvolutionFlag{"tap_evolution_flag"};

    int getGeneration() const { return get(kGeneration); }
    int fetchGeneration() const { return fetch(kGeneration); }
    bool setGeneration(int value) { return set(kGeneration, value); }
    void setGenerationCache(int value) { setCache(kGeneration, value); }
    void clearGenerationCache() { clearCache(kGeneration); }
    int getMaxLevel() const { return get(kMaxLevel); }
    int fetchMaxLevel() const { return fetch(kMaxLevel); }
    bool setMaxLevel(int value) { return set(kMaxLevel, value); }
    void setMaxLevelCache(int value) { setCache(kMaxLevel, value); }
    void clearMaxLevelCache() { clearCache(kMaxLevel); }
    int getMaxSize() const { return get(kMaxSize); }
    int fetchMaxSize() const { return fetch(kMaxSize); }
    bool setMaxSize(int value) { return set(kMaxSize, value); }
    void setMaxSizeCache(int value) { setCache(kMaxSize, value); }
    void clearMaxSizeCache() { clearCache(kMaxSize); }
    std::string getStoredName() const { return get(kStoredName); }
    std::string fetchStoredName() const { return fetch(kStoredName); }
    bool setStoredName(const std::string& value) { return set(kStoredName, value); }
    void setStoredNameCache(const std::string& value) { setCache(kStoredName, value); }
    void clearStoredNameCache() { clearCache(kStoredName); }
    std::string getNamePrev() const { return get(kNamePrev); }
    std::string fetchNamePrev() const { return fetch(kNamePrev); }
    bool setNamePrev(const std::string& value) { return set(kNamePrev, value); }
    void setNamePrevCache(const std::string& value) { setCache(kNamePrev, value); }
    void clearNamePrevCache() { clearCache(kNamePrev); }
    int getGender() const { return get(kGender); }
    int fetchGender() const { return fetch(kGender); }
    bool setGender(int value) { return set(kGender, value); }
    void setGenderCache(int value) { setCache(kGender, value); }
    void clearGenderCache() { clearCache(kGender); }
    int getPatternId() const { return get(kPatternId); }
    int fetchPatternId() const { return fetch(kPatternId); }
    bool setPatternId(int value) { return set(kPatternId, value); }
    void setPatternIdCache(int value) { setCache(kPatternId, value); }
    void clearPatternIdCache() { clearCache(kPatternId); }
    int getGrowthSizeForRandomEvent() const { return get(kGrowthSizeForRandomEvent); }
    int fetchGrowthSizeForRandomEvent() const { return fetch(kGrowthSizeForRandomEvent); }
    bool setGrowthSizeForRandomEvent(int value) { return set(kGrowthSizeForRandomEvent, value); }
    void setGrowthSizeForRandomEventCache(int value) { setCache(kGrowthSizeForRandomEvent, value); }
    void clearGrowthSizeForRandomEventCache() { clearCache(kGrowthSizeForRandomEvent); }
    bool setPower(std::uint64_t value) { return set(kPower, value); }
    void setPowerCache(std::uint64_t value) { setCache(kPower, value); }
    void clearPowerCache() { clearCache(kPower); }
    std::uint64_t getPower() const { return get(kPower); }
    std::uint64_t fetchPower() const { return fetch(kPower); }
    std::uint64_t getPowerDiffForGageAnimation() const { return get(kPowerDiffForGageAnimation); }
    std::uint64_t fetchPowerDiffForGageAnimation() const { return fetch(kPowerDiffForGageAnimation); }
    bool setPowerDiffForGageAnimation(std::uint64_t value) { return set(kPowerDiffForGageAnimation, value); }
    void setPowerDiffForGageAnimationCache(std::uint64_t value) { setCache(kPowerDiffForGageAnimation, value); }
    void clearPowerDiffForGageAnimationCache() { clearCache(kPowerDiffForGageAnimation); }
    int getCompetitionId() const { return get(kCompetitionId); }
    int fetchCompetitionId() const { return fetch(kCompetitionId); }
    bool setCompetitionId(int value) { return set(kCompetitionId, value); }
    void setCompetitionIdCache(int value) { setCache(kCompetitionId, value); }
    void clearCompetitionIdCache() { clearCache(kCompetitionId); }
    int getMaxCompetitionId() const { return get(kMaxCompetitionId); }
    int fetchMaxCompetitionId() const { return fetch(kMaxCompetitionId); }
    bool setMaxCompetitionId(int value) { return set(kMaxCompetitionId, value); }
    void setMaxCompetitionIdCache(int value) { setCache(kMaxCompetitionId, value); }
    void clearMaxCompetitionIdCache() { clearCache(kMaxCompetitionId); }
    int getMaxCompetitionWinId() const { return get(kMaxCompetitionWinId); }
    int fetchMaxCompetitionWinId() const { return fetch(kMaxCompetitionWinId); }
    bool setMaxCompetitionWinId(int value) { return set(kMaxCompetitionWinId, value); }
    void setMaxCompetitionWinIdCache(int value) { setCache(kMaxCompetitionWinId, value); }
    void clearMaxCompetitionWinIdCache() { clearCache(kMaxCompetitionWinId); }
    int getMaxExtraLeagueCompetitionId() const { return get(kMaxExtraLeagueCompetitionId); }
    int fetchMaxExtraLeagueCompetitionId() const { return fetch(kMaxExtraLeagueCompetitionId); }
    bool setMaxExtraLeagueCompetitionId(int value) { return set(kMaxExtraLeagueCompetitionId, value); }
    void setMaxExtraLeagueCompetitionIdCache(int value) { setCache(kMaxExtraLeagueCompetitionId, value); }
    void clearMaxExtraLeagueCompetitionIdCache() { clearCache(kMaxExtraLeagueCompetitionId); }
    int getMaxExtraLeagueCompetitionWinId() const { return get(kMaxExtraLeagueCompetitionWinId); }
    int fetchMaxExtraLeagueCompetitionWinId() const { return fetch(kMaxExtraLeagueCompetitionWinId); }
    bool setMaxExtraLeagueCompetitionWinId(int value) { return set(kMaxExtraLeagueCompetitionWinId, value); }
    void setMaxExtraLeagueCompetitionWinIdCache(int value) { setCache(kMaxExtraLeagueCompetitionWinId, value); }
    void clearMaxExtraLeagueCompetitionWinIdCache() { clearCache(kMaxExtraLeagueCompetitionWinId); }
    std::string getLevelupBonusStr() const { return get(kLevelupBonusStr); }
    std::string fetchLevelupBonusStr() const { return fetch(kLevelupBonusStr); }
    bool setLevelupBonusStr(const std::string& value) { return set(kLevelupBonusStr, value); }
    void setLevelupBonusStrCache(const std::string& value) { setCache(kLevelupBonusStr, value); }
    void clearLevelupBonusStrCache() { clearCache(kLevelupBonusStr); }
    RetirementType getRetirementType() const { return get(kRetirementType); }
    RetirementType fetchRetirementType() const { return fetch(kRetirementType); }
    bool setRetirementType(RetirementType value) { return set(kRetirementType, value); }
    void setRetirementTypeCache(RetirementType value) { setCache(kRetirementType, value); }
    void clearRetirementTypeCache() { clearCache(kRetirementType); }
    int getIsDrakkow() const { return get(kIsDrakkow); }
    int fetchIsDrakkow() const { return fetch(kIsDrakkow); }
    bool setIsDrakkow(int value) { return set(kIsDrakkow, value); }
    void setIsDrakkowCache(int value) { setCache(kIsDrakkow, value); }
    void clearIsDrakkowCache() { clearCache(kIsDrakkow); }
    RetirementType getRetirementTypePrevious() const { return get(kRetirementTypePrevious); }
    RetirementType fetchRetirementTypePrevious() const { return fetch(kRetirementTypePrevious); }
    bool setRetirementTypePrevious(RetirementType value) { return set(kRetirementTypePrevious, value); }
    void setRetirementTypePreviousCache(RetirementType value) { setCache(kRetirementTypePrevious, value); }
    void clearRetirementTypePreviousCache() { clearCache(kRetirementTypePrevious); }
    int getIkesuBonus() const { return get(kIkesuBonus); }
    int fetchIkesuBonus() const { return fetch(kIkesuBonus); }
    bool setIkesuBonus(int value) { return set(kIkesuBonus, value); }
    void setIkesuBonusCache(int value) { setCache(kIkesuBonus, value); }
    void clearIkesuBonusCache() { clearCache(kIkesuBonus); }
    int getIkesuBonusDiff() const { return get(kIkesuBonusDiff); }
    int fetchIkesuBonusDiff() const { return fetch(kIkesuBonusDiff); }
    bool setIkesuBonusDiff(int value) { return set(kIkesuBonusDiff, value); }
    void setIkesuBonusDiffCache(int value) { setCache(kIkesuBonusDiff, value); }
    void clearIkesuBonusDiffCache() { clearCache(kIkesuBonusDiff); }
    int getReFishingCount() const { return get(kReFishingCount); }
    int fetchReFishingCount() const { return fetch(kReFishingCount); }
    bool setReFishingCount(int value) { return set(kReFishingCount, value); }
    void setReFishingCountCache(int value) { setCache(kReFishingCount, value); }
    void clearReFishingCountCache() { clearCache(kReFishingCount); }
    int getEatCount() const { return get(kEatCount); }
    bool setEatCount(int value) { return set(kEatCount, value); }
    bool incrementEatCount() { return addInt(kEatCount.name, 1); }
    void clearEatCountCache() { clearCache(kEatCount); }
    int getTrainingCount() const { return get(kTrainingCount); }
    bool setTrainingCount(int value) { return set(kTrainingCount, value); }
    bool incrementTrainingCount() { return addInt(kTrainingCount.name, 1); }
    void clearTrainingCountCache() { clearCache(kTrainingCount); }
    int getEventCount() const { return get(kEventCount); }
    bool setEventCount(int value) { return set(kEventCount, value); }
    bool incrementEventCount() { return addInt(kEventCount.name, 1); }
    void clearEventCountCache() { clearCache(kEventCount); }
    int getWinCount() const { return get(kWinCount); }
    bool setWinCount(int value) { return set(kWinCount, value); }
    bool incrementWinCount() { return addInt(kWinCount.name, 1); }
    void clearWinCountCache() { clearCache(kWinCount); }
    int getConauerLeagueId() const { return get(kConauerLeagueId); }
    int fetchConauerLeagueId() const { return fetch(kConauerLeagueId); }
    bool setConauerLeagueId(int value) { return set(kConauerLeagueId, value); }
    void setConauerLeagueIdCache(int value) { setCache(kConauerLeagueId, value); }
    void clearConauerLeagueIdCache() { clearCache(kConauerLeagueId); }
    int getRetirementTypeForAccident() const { return get(kRetirementTypeForAccident); }
    int fetchRetirementTypeForAccident() const { return fetch(kRetirementTypeForAccident); }
    bool setRetirementTypeForAccident(int value) { return set(kRetirementTypeForAccident, value); }
    void setRetirementTypeForAccidentCache(int value) { setCache(kRetirementTypeForAccident, value); }
    void clearRetirementTypeForAccidentCache() { clearCache(kRetirementTypeForAccident); }
    int getIndivisualBonusType() const { return get(kIndivisualBonusType); }
    int fetchIndivisualBonusType() const { return fetch(kIndivisualBonusType); }
    bool setIndivisualBonusType(int value) { return set(kIndivisualBonusType, value); }
    void setIndivisualBonusTypeCache(int value) { setCache(kIndivisualBonusType, value); }
    void clearIndivisualBonusTypeCache() { clearCache(kIndivisualBonusType); }
    int getIndivisualBonusNum() const { return get(kIndivisualBonusNum); }
    int fetchIndivisualBonusNum() const { return fetch(kIndivisualBonusNum); }
    bool setIndivisualBonusNum(int value) { return set(kIndivisualBonusNum, value); }
    void setIndivisualBonusNumCache(int value) { setCache(kIndivisualBonusNum, value); }
    void clearIndivisualBonusNumCache() { clearCache(kIndivisualBonusNum); }
    int getIndivisualBonusRarity() const { return get(kIndivisualBonusRarity); }
    int fetchIndivisualBonusRarity() const { return fetch(kIndivisualBonusRarity); }
    bool setIndivisualBonusRarity(int value) { return set(kIndivisualBonusRarity, value); }
    void setIndivisualBonusRarityCache(int value) { setCache(kIndivisualBonusRarity, value); }
    void clearIndivisualBonusRarityCache() { clearCache(kIndivisualBonusRarity); }
    int getBgBramfinGeneration() const { return get(kBgBramfinGeneration); }
    int fetchBgBramfinGeneration() const { return fetch(kBgBramfinGeneration); }
    bool setBgBramfinGeneration(int value) { return set(kBgBramfinGeneration, value); }
    void setBgBramfinGenerationCache(int value) { setCache(kBgBramfinGeneration, value); }
    void clearBgBramfinGenerationCache() { clearCache(kBgBramfinGeneration); }
    int getBackgroundBramfin1() const { return get(kBackgroundBramfin1); }
    int fetchBackgroundBramfin1() const { return fetch(kBackgroundBramfin1); }
    bool setBackgroundBramfin1(int value) { return set(kBackgroundBramfin1, value); }
    void setBackgroundBramfin1Cache(int value) { setCache(kBackgroundBramfin1, value); }
    void clearBackgroundBramfin1Cache() { clearCache(kBackgroundBramfin1); }
    int getBackgroundBramfin2() const { return get(kBackgroundBramfin2); }
    int fetchBackgroundBramfin2() const { return fetch(kBackgroundBramfin2); }
    bool setBackgroundBramfin2(int value) { return set(kBackgroundBramfin2, value); }
    void setBackgroundBramfin2Cache(int value) { setCache(kBackgroundBramfin2, value); }
    void clearBackgroundBramfin2Cache() { clearCache(kBackgroundBramfin2); }
    int getBackgroundBramfin3() const { return get(kBackgroundBramfin3); }
    int fetchBackgroundBramfin3() const { return fetch(kBackgroundBramfin3); }
    bool setBackgroundBramfin3(int value) { return set(kBackgroundBramfin3, value); }
    void setBackgroundBramfin3Cache(int value) { setCache(kBackgroundBramfin3, value); }
    void clearBackgroundBramfin3Cache() { clearCache(kBackgroundBramfin3); }
    int getBackgroundBramfin4() const { return get(kBackgroundBramfin4); }
    int fetchBackgroundBramfin4() const { return fetch(kBackgroundBramfin4); }
    bool setBackgroundBramfin4(int value) { return set(kBackgroundBramfin4, value); }
    void setBackgroundBramfin4Cache(int value) { setCache(kBackgroundBramfin4, value); }
    void clearBackgroundBramfin4Cache() { clearCache(kBackgroundBramfin4); }
    int getBackgroundBramfin5() const { return get(kBackgroundBramfin5); }
    int fetchBackgroundBramfin5() const { return fetch(kBackgroundBramfin5); }
    bool setBackgroundBramfin5(int value) { return set(kBackgroundBramfin5, value); }
    void setBackgroundBramfin5Cache(int value) { setCache(kBackgroundBramfin5, value); }
    void clearBackgroundBramfin5Cache() { clearCache(kBackgroundBramfin5); }
    int getAfterFishingFlag() const { return get(kAfterFishingFlag); }
    int fetchAfterFishingFlag() const { return fetch(kAfterFishingFlag); }
    bool setAfterFishingFlag(int value) { return set(kAfterFishingFlag, value); }
    void setAfterFishingFlagCache(int value) { setCache(kAfterFishingFlag, value); }
    void clearAfterFishingFlagCache() { clearCache(kAfterFishingFlag); }
    int getHighScore() const { return get(kHighScore); }
    int fetchHighScore() const { return fetch(kHighScore); }
    bool setHighScore(int value) { return set(kHighScore, value); }
    void setHighScoreCache(int value) { setCache(kHighScore, value); }
    void clearHighScoreCache() { clearCache(kHighScore); }
    int getLoseCount() const { return get(kLoseCount); }
    int fetchLoseCount() const { return fetch(kLoseCount); }
    bool setLoseCount(int value) { return set(kLoseCount, value); }
    void setLoseCountCache(int value) { setCache(kLoseCount, value); }
    void clearLoseCountCache() { clearCache(kLoseCount); }
    int getTapEvolutionFlag() const { return get(kTapEvolutionFlag); }
    int fetchTapEvolutionFlag() const { return fetch(kTapEvolutionFlag); }
    bool setTapEvolutionFlag(int value) { return set(kTapEvolutionFlag, value); }
    void setTapEvolutionFlagCache(int value) { setCache(kTapEvolutionFlag, value); }
    void clearTapEvolutionFlagCache() { clearCache(kTapEvolutionFlag); }

    bool saveName(const std::string& name) { return setStoredName(name); }
    bool updateAfterFishingFlag(int value) { return setAfterFishingFlag(value); }
    bool isAfterFishing() const { return fetch(kAfterFishingFlag) == 1; }
};

} // namespace bramfin
