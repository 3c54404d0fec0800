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
    bool setGeneration(int value) { return set(kGeneration, value); }
    int getMaxLevel() const { return get(kMaxLevel); }
    bool setMaxLevel(int value) { return set(kMaxLevel, value); }
    int getMaxSize() const { return get(kMaxSize); }
    bool setMaxSize(int value) { return set(kMaxSize, value); }
    std::string getStoredName() const { return get(kStoredName); }
    bool setStoredName(const std::string& value) { return set(kStoredName, value); }
    std::string getNamePrev() const { return get(kNamePrev); }
    bool setNamePrev(const std::string& value) { return set(kNamePrev, value); }
    int getGender() const { return get(kGender); }
    bool setGender(int value) { return set(kGender, value); }
    int getPatternId() const { return get(kPatternId); }
    bool setPatternId(int value) { return set(kPatternId, value); }
    int getGrowthSizeForRandomEvent() const { return get(kGrowthSizeForRandomEvent); }
    bool setGrowthSizeForRandomEvent(int value) { return set(kGrowthSizeForRandomEvent, value); }
    std::uint64_t getPower() const { return get(kPower); }
    bool setPower(std::uint64_t value) { return set(kPower, value); }
    std::uint64_t getPowerDiffForGageAnimation() const { return get(kPowerDiffForGageAnimation); }
    bool setPowerDiffForGageAnimation(std::uint64_t value) { return set(kPowerDiffForGageAnimation, value); }
    int getCompetitionId() const { return get(kCompetitionId); }
    bool setCompetitionId(int value) { return set(kCompetitionId, value); }
    int getMaxCompetitionId() const { return get(kMaxCompetitionId); }
    bool setMaxCompetitionId(int value) { return set(kMaxCompetitionId, value); }
    int getMaxCompetitionWinId() const { return get(kMaxCompetitionWinId); }
    bool setMaxCompetitionWinId(int value) { return set(kMaxCompetitionWinId, value); }
    int getMaxExtraLeagueCompetitionId() const { return get(kMaxExtraLeagueCompetitionId); }
    bool setMaxExtraLeagueCompetitionId(int value) { return set(kMaxExtraLeagueCompetitionId, value); }
    int getMaxExtraLeagueCompetitionWinId() const { return get(kMaxExtraLeagueCompetitionWinId); }
    bool setMaxExtraLeagueCompetitionWinId(int value) { return set(kMaxExtraLeagueCompetitionWinId, value); }
    std::string getLevelupBonusStr() const { return get(kLevelupBonusStr); }
    bool setLevelupBonusStr(const std::string& value) { return set(kLevelupBonusStr, value); }
    RetirementType getRetirementType() const { return get(kRetirementType); }
    bool setRetirementType(RetirementType value) { return set(kRetirementType, value); }
    int getIsDrakkow() const { return get(kIsDrakkow); }
    bool setIsDrakkow(int value) { return set(kIsDrakkow, value); }
    RetirementType getRetirementTypePrevious() const { return get(kRetirementTypePrevious); }
    bool setRetirementTypePrevious(RetirementType value) { return set(kRetirementTypePrevious, value); }
    int getIkesuBonus() const { return get(kIkesuBonus); }
    bool setIkesuBonus(int value) { return set(kIkesuBonus, value); }
    int getIkesuBonusDiff() const { return get(kIkesuBonusDiff); }
    bool setIkesuBonusDiff(int value) { return set(kIkesuBonusDiff, value); }
    int getReFishingCount() const { return get(kReFishingCount); }
    bool setReFishingCount(int value) { return set(kReFishingCount, value); }
    int getEatCount() const { return get(kEatCount); }
    bool setEatCount(int value) { return set(kEatCount, value); }
    int getTrainingCount() const { return get(kTrainingCount); }
    bool setTrainingCount(int value) { return set(kTrainingCount, value); }
    int getEventCount() const { return get(kEventCount); }
    bool setEventCount(int value) { return set(kEventCount, value); }
    int getWinCount() const { return get(kWinCount); }
    bool setWinCount(int value) { return set(kWinCount, value); }
    int getConauerLeagueId() const { return get(kConauerLeagueId); }
    bool setConauerLeagueId(int value) { return set(kConauerLeagueId, value); }
    int getRetirementTypeForAccident() const { return get(kRetirementTypeForAccident); }
    bool setRetirementTypeForAccident(int value) { return set(kRetirementTypeForAccident, value); }
    int getIndivisualBonusType() const { return get(kIndivisualBonusType); }
    bool setIndivisualBonusType(int value) { return set(kIndivisualBonusType, value); }
    int getIndivisualBonusNum() const { return get(kIndivisualBonusNum); }
    bool setIndivisualBonusNum(int value) { return set(kIndivisualBonusNum, value); }
    int getIndivisualBonusRarity() const { return get(kIndivisualBonusRarity); }
    bool setIndivisualBonusRarity(int value) { return set(kIndivisualBonusRarity, value); }
    int getBgBramfinGeneration() const { return get(kBgBramfinGeneration); }
    bool setBgBramfinGeneration(int value) { return set(kBgBramfinGeneration, value); }
    int getBackgroundBramfin1() const { return get(kBackgroundBramfin1); }
    bool setBackgroundBramfin1(int value) { return set(kBackgroundBramfin1, value); }
    int getBackgroundBramfin2() const { return get(kBackgroundBramfin2); }
    bool setBackgroundBramfin2(int value) { return set(kBackgroundBramfin2, value); }
    int getBackgroundBramfin3() const { return get(kBackgroundBramfin3); }
    bool setBackgroundBramfin3(int value) { return set(kBackgroundBramfin3, value); }
    int getBackgroundBramfin4() const { return get(kBackgroundBramfin4); }
    bool setBackgroundBramfin4(int value) { return set(kBackgroundBramfin4, value); }
    int getBackgroundBramfin5() const { return get(kBackgroundBramfin5); }
    bool setBackgroundBramfin5(int value) { return set(kBackgroundBramfin5, value); }
    int getAfterFishingFlag() const { return get(kAfterFishingFlag); }
    bool setAfterFishingFlag(int value) { return set(kAfterFishingFlag, value); }
    int getHighScore() const { return get(kHighScore); }
    bool setHighScore(int value) { return set(kHighScore, value); }
    int getLoseCount() const { return get(kLoseCount); }
    bool setLoseCount(int value) { return set(kLoseCount, value); }
    int getTapEvolutionFlag() const { return get(kTapEvolutionFlag); }
    bool setTapEvolutionFlag(int value) { return set(kTapEvolutionFlag, value); }

    std::uint64_t fetchPower() const { return fetch(kPower); }
    std::uint64_t fetchPowerDiffForGageAnimation() const { return fetch(kPowerDiffForGageAnimation); }

    bool incrementEatCount() { return addInt(kEatCount.name, 1); }
    bool incrementTrainingCount() { return addInt(kTrainingCount.name, 1); }
    bool incrementEventCount() { return addInt(kEventCount.name, 1); }
    bool incrementWinCount() { return addInt(kWinCount.name, 1); }

    bool saveName(const std::string& name) { return setStoredName(name); }
    bool updateAfterFishingFlag(bool isAfterFishing) { return setAfterFishingFlag(isAfterFishing ? 1 : 0); }
    bool isAfterFishing() const { return fetch(kAfterFishingFlag) == 1; }
};

} // namespace bramfin
