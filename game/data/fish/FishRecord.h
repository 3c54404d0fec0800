/*
 * Keeps the values of the one current fish in the save, as typed keys with thin accessors that
 * pass key and value on to SQLiteBase. The accessors check nothing: limits, defaults and links
 * between values are kept by the callers, chiefly B, which derives from this record, and
 * FishingManager, which fills in a fresh catch. A typical value has a get, a fetch, a set that
 * reports success, and two calls for its cached copy. Code that changes several values as one step
 * opens a Transaction around the setters, as fishNewBramfin does.
 */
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
    // A catch stores one of these two numbers, and insertCurrentBramfin copies it into the retired
    // fish's row. The numbers must keep their meaning, since rows of earlier generations hold them
    // too.
    static constexpr int kFemale = 2;

    // The name is that of the table the base works on. Under another name the values of existing
    // saves would no longer be found.
    FishRecord() : SQLiteBase("bramfin_data") {}

    // The keys are static constexpr and so implicitly inline, which lets them stand in a header
    // with no definition elsewhere. A key's template argument fixes the type that its value is
    // read and written with.
    static constexpr SaveKey<int> kGeneration{"generation"};
    // The cap is a stored value of this fish, not worked out from the breeder rank at each read.
    // B::resetMaxLevel takes it from the rank, and raiseMaxLevel and lowerMaxLevel then move it
    // from there.
    static constexpr SaveKey<int> kMaxLevel{"max_level"};
    /// The size in percent at which the fish is drawn at its level cap.
    static constexpr SaveKey<int> kMaxSize{"max_size"};
    // The name as stored, which may still be missing. B::getName is the call that fills in the
    // default.
    static constexpr SaveKey<std::string> kStoredName{"name"};
    static constexpr SaveKey<std::string> kNamePrev{"name_prev"};
    static constexpr SaveKey<int> kGender{"gender"};
    // The id of a record in bramfin_pattern_data.json. For an id without a record, FishingManager
    // gives an empty PatternData and group 0.
    static constexpr SaveKey<int> kPatternId{"pattern_id"};
    /// A growth type that an event has granted early, or 0.
    static constexpr SaveKey<int> kGrowthSizeForRandomEvent{"growth_size_for_random_event"};
    // The level is not stored beside it: B::getLevel works it out from this value through
    // calcLevel, so the two cannot drift apart.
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
    // Holds the enum itself, whereas kRetirementTypeForAccident holds a plain event number. None
    // stands for a career that has not ended.
    static constexpr SaveKey<RetirementType> kRetirementType{"retirement_type"};
    static constexpr SaveKey<int> kIsDrakkow{"is_drakkow"};
    static constexpr SaveKey<RetirementType> kRetirementTypePrevious{"retirement_type_previous"};
    /// The pond spirit: percent added to every gain of power, kept across generations.
    static constexpr SaveKey<int> kIkesuBonus{"ikesu_bonus"};
    static constexpr SaveKey<int> kIkesuBonusDiff{"ikesu_bonus_diff"};
    // FishingManager::getReFishingPrice looks up the price of the try after this count, so a count
    // of 0 asks for the entry of try 1.
    static constexpr SaveKey<int> kReFishingCount{"re_fishing_count"};
    static constexpr SaveKey<int> kEatCount{"eat_count"};
    static constexpr SaveKey<int> kTrainingCount{"training_count"};
    static constexpr SaveKey<int> kEventCount{"event_count"};
    static constexpr SaveKey<int> kWinCount{"win_count"};
    /// The league whose master this fish has beaten.
    static constexpr SaveKey<int> kConauerLeagueId{"conauer_league_id"};
    /// The random event that ended the career, or 0.
    static constexpr SaveKey<int> kRetirementTypeForAccident{"retirement_type_for_accident"};
    // This and the next two describe one bonus and are drawn together. The value is a BonusType
    // cast to int, not the type number of the master table, which toBonusType translates before it
    // is stored.
    static constexpr SaveKey<int> kIndivisualBonusType{"indivisual_bonus_type"};
    static constexpr SaveKey<int> kIndivisualBonusNum{"indivisual_bonus_num"};
    // 1 when the drawn pattern leads to no bonus record, because drawIndividualBonus starts from a
    // record with that rarity.
    static constexpr SaveKey<int> kIndivisualBonusRarity{"indivisual_bonus_rarity"};
    /// The retired fish that the pond shows first, or 0 for any.
    static constexpr SaveKey<int> kBgBramfinGeneration{"bg_bramfin_generation"};
    // The five slots are separate values, not a joined list like kLevelupBonusStr, so code that
    // goes through them has to name each key or accessor itself.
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

    // The accessors are virtual, but B declares no override of them, and its private constructor
    // keeps other classes from being built on it. The bodies here are therefore what runs for the
    // fish.
    virtual int getGeneration() const { return get(kGeneration); }
    virtual int fetchGeneration() const { return fetch(kGeneration); }
    virtual bool setGeneration(int value) { return set(kGeneration, value); }
    // Goes through setCache instead of set and returns nothing, so the caller has no result to
    // check.
    virtual void setGenerationCache(int value) { setCache(kGeneration, value); }
    virtual void clearGenerationCache() { clearCache(kGeneration); }
    // B::isLevelMax compares with >=, so a cap that was lowered beneath the present level counts
    // as reached: at level 12 with a cap of 10 the fish is at its maximum, and addPower gives 0.
    virtual int getMaxLevel() const { return get(kMaxLevel); }
    virtual int fetchMaxLevel() const { return fetch(kMaxLevel); }
    // Stores any number as it comes. The range from 1 to the cap of the last breeder rank is kept
    // only by the calls in B that raise or lower the cap.
    virtual bool setMaxLevel(int value) { return set(kMaxLevel, value); }
    virtual void setMaxLevelCache(int value) { setCache(kMaxLevel, value); }
    virtual void clearMaxLevelCache() { clearCache(kMaxLevel); }
    virtual int getMaxSize() const { return get(kMaxSize); }
    virtual int fetchMaxSize() const { return fetch(kMaxSize); }
    // Changing the cap does not change the size, since setMaxLevel writes its own key alone.
    // B::updateMaxSize is the separate step for it, and resetMaxLevel leaves the size alone as
    // well.
    virtual bool setMaxSize(int value) { return set(kMaxSize, value); }
    virtual void setMaxSizeCache(int value) { setCache(kMaxSize, value); }
    virtual void clearMaxSizeCache() { clearCache(kMaxSize); }
    // Meant for code that needs to know what is really stored. Text for the player comes from
    // B::getName, which is not const because it may first give a nameless fish its default name.
    virtual std::string getStoredName() const { return get(kStoredName); }
    virtual std::string fetchStoredName() const { return fetch(kStoredName); }
    virtual bool setStoredName(const std::string& value) { return set(kStoredName, value); }
    virtual void setStoredNameCache(const std::string& value) { setCache(kStoredName, value); }
    virtual void clearStoredNameCache() { clearCache(kStoredName); }
    virtual std::string getNamePrev() const { return get(kNamePrev); }
    virtual std::string fetchNamePrev() const { return fetch(kNamePrev); }
    // The two names are not linked here: setStoredName does not move the old name over. A caller
    // that wants to keep it has to write it here before the new name replaces it.
    virtual bool setNamePrev(const std::string& value) { return set(kNamePrev, value); }
    virtual void setNamePrevCache(const std::string& value) { setCache(kNamePrev, value); }
    virtual void clearNamePrevCache() { clearCache(kNamePrev); }
    virtual int getGender() const { return get(kGender); }
    virtual int fetchGender() const { return fetch(kGender); }
    // There is no check against the two constants. A stray 0 would be shown as female, because
    // only kMale is told apart.
    virtual bool setGender(int value) { return set(kGender, value); }
    virtual void setGenderCache(int value) { setCache(kGender, value); }
    virtual void clearGenderCache() { clearCache(kGender); }
    virtual int getPatternId() const { return get(kPatternId); }
    virtual int fetchPatternId() const { return fetch(kPatternId); }
    // Stores the pattern without recording it as found, which B::applyLevelUp does once the fish
    // grows up. fishNewBramfin ignores the result of this setter and goes by the commit of its
    // transaction.
    virtual bool setPatternId(int value) { return set(kPatternId, value); }
    virtual void setPatternIdCache(int value) { setCache(kPatternId, value); }
    virtual void clearPatternIdCache() { clearCache(kPatternId); }
    // Non-zero values follow GrowthType, in which 1 is the biggest and 3 the smallest. As 0 is not
    // one of its values, test for it before casting.
    virtual int getGrowthSizeForRandomEvent() const { return get(kGrowthSizeForRandomEvent); }
    virtual int fetchGrowthSizeForRandomEvent() const { return fetch(kGrowthSizeForRandomEvent); }
    virtual bool setGrowthSizeForRandomEvent(int value) { return set(kGrowthSizeForRandomEvent, value); }
    virtual void setGrowthSizeForRandomEventCache(int value) { setCache(kGrowthSizeForRandomEvent, value); }
    virtual void clearGrowthSizeForRandomEventCache() { clearCache(kGrowthSizeForRandomEvent); }
    // Replaces the whole power and leaves the pending power as it is. It does not stop at the
    // start of a level; B::applyPowerToGage and B::applyLevelUp are the calls that do.
    virtual bool setPower(std::uint64_t value) { return set(kPower, value); }
    virtual void setPowerCache(std::uint64_t value) { setCache(kPower, value); }
    virtual void clearPowerCache() { clearCache(kPower); }
    // The value is unsigned, so a difference must never go below zero. B::getPowerInCurrentLevel
    // can subtract the start of the level because the level is derived from this same power.
    virtual std::uint64_t getPower() const { return get(kPower); }
    virtual std::uint64_t fetchPower() const { return fetch(kPower); }
    virtual std::uint64_t getPowerDiffForGageAnimation() const { return get(kPowerDiffForGageAnimation); }
    virtual std::uint64_t fetchPowerDiffForGageAnimation() const { return fetch(kPowerDiffForGageAnimation); }
    // Overwrites the pending amount instead of adding to it: with 300 pending, a call with 50
    // leaves 50. Gains go through B::addPower, which scales them and adds them to what is there.
    virtual bool setPowerDiffForGageAnimation(std::uint64_t value) { return set(kPowerDiffForGageAnimation, value); }
    virtual void setPowerDiffForGageAnimationCache(std::uint64_t value) { setCache(kPowerDiffForGageAnimation, value); }
    virtual void clearPowerDiffForGageAnimationCache() { clearCache(kPowerDiffForGageAnimation); }
    virtual int getCompetitionId() const { return get(kCompetitionId); }
    virtual int fetchCompetitionId() const { return fetch(kCompetitionId); }
    virtual bool setCompetitionId(int value) { return set(kCompetitionId, value); }
    virtual void setCompetitionIdCache(int value) { setCache(kCompetitionId, value); }
    virtual void clearCompetitionIdCache() { clearCache(kCompetitionId); }
    virtual int getMaxCompetitionId() const { return get(kMaxCompetitionId); }
    virtual int fetchMaxCompetitionId() const { return fetch(kMaxCompetitionId); }
    // Nothing compares the new id with the stored one: with 12 stored, a call with 9 leaves 9. To
    // keep the value a maximum, the caller compares first.
    virtual bool setMaxCompetitionId(int value) { return set(kMaxCompetitionId, value); }
    virtual void setMaxCompetitionIdCache(int value) { setCache(kMaxCompetitionId, value); }
    virtual void clearMaxCompetitionIdCache() { clearCache(kMaxCompetitionId); }
    virtual int getMaxCompetitionWinId() const { return get(kMaxCompetitionWinId); }
    virtual int fetchMaxCompetitionWinId() const { return fetch(kMaxCompetitionWinId); }
    // Entering and winning are kept apart, so a match that is entered and lost concerns only the
    // value before this one.
    virtual bool setMaxCompetitionWinId(int value) { return set(kMaxCompetitionWinId, value); }
    virtual void setMaxCompetitionWinIdCache(int value) { setCache(kMaxCompetitionWinId, value); }
    virtual void clearMaxCompetitionWinIdCache() { clearCache(kMaxCompetitionWinId); }
    virtual int getMaxExtraLeagueCompetitionId() const { return get(kMaxExtraLeagueCompetitionId); }
    virtual int fetchMaxExtraLeagueCompetitionId() const { return fetch(kMaxExtraLeagueCompetitionId); }
    // The extra league has its own pair of values. Setting them leaves the two of the ordinary
    // matches untouched.
    virtual bool setMaxExtraLeagueCompetitionId(int value) { return set(kMaxExtraLeagueCompetitionId, value); }
    virtual void setMaxExtraLeagueCompetitionIdCache(int value) { setCache(kMaxExtraLeagueCompetitionId, value); }
    virtual void clearMaxExtraLeagueCompetitionIdCache() { clearCache(kMaxExtraLeagueCompetitionId); }
    virtual int getMaxExtraLeagueCompetitionWinId() const { return get(kMaxExtraLeagueCompetitionWinId); }
    virtual int fetchMaxExtraLeagueCompetitionWinId() const { return fetch(kMaxExtraLeagueCompetitionWinId); }
    virtual bool setMaxExtraLeagueCompetitionWinId(int value) { return set(kMaxExtraLeagueCompetitionWinId, value); }
    virtual void setMaxExtraLeagueCompetitionWinIdCache(int value) { setCache(kMaxExtraLeagueCompetitionWinId, value); }
    virtual void clearMaxExtraLeagueCompetitionWinIdCache() { clearCache(kMaxExtraLeagueCompetitionWinId); }
    // B::getLevelupBonusList splits this text into numbers, so "3,5" gives the levels 3 and 5.
    virtual std::string getLevelupBonusStr() const { return get(kLevelupBonusStr); }
    virtual std::string fetchLevelupBonusStr() const { return fetch(kLevelupBonusStr); }
    // Replaces the whole list. To add level 7 to "3,5", the 3 and the 5 have to be written back
    // with it, which B::addLevelupBonus spares the caller.
    virtual bool setLevelupBonusStr(const std::string& value) { return set(kLevelupBonusStr, value); }
    virtual void setLevelupBonusStrCache(const std::string& value) { setCache(kLevelupBonusStr, value); }
    virtual void clearLevelupBonusStrCache() { clearCache(kLevelupBonusStr); }
    virtual RetirementType getRetirementType() const { return get(kRetirementType); }
    virtual RetirementType fetchRetirementType() const { return fetch(kRetirementType); }
    // B::retire grants the rewards but does not store the type, so the code that retires the fish
    // has to make this call as well.
    virtual bool setRetirementType(RetirementType value) { return set(kRetirementType, value); }
    virtual void setRetirementTypeCache(RetirementType value) { setCache(kRetirementType, value); }
    virtual void clearRetirementTypeCache() { clearCache(kRetirementType); }
    virtual int getIsDrakkow() const { return get(kIsDrakkow); }
    virtual int fetchIsDrakkow() const { return fetch(kIsDrakkow); }
    virtual bool setIsDrakkow(int value) { return set(kIsDrakkow, value); }
    virtual void setIsDrakkowCache(int value) { setCache(kIsDrakkow, value); }
    virtual void clearIsDrakkowCache() { clearCache(kIsDrakkow); }
    virtual RetirementType getRetirementTypePrevious() const { return get(kRetirementTypePrevious); }
    virtual RetirementType fetchRetirementTypePrevious() const { return fetch(kRetirementTypePrevious); }
    // The current type does not move here by itself. Code that carries it over must read
    // getRetirementType before that value is overwritten.
    virtual bool setRetirementTypePrevious(RetirementType value) { return set(kRetirementTypePrevious, value); }
    virtual void setRetirementTypePreviousCache(RetirementType value) { setCache(kRetirementTypePrevious, value); }
    virtual void clearRetirementTypePreviousCache() { clearCache(kRetirementTypePrevious); }
    virtual int getIkesuBonus() const { return get(kIkesuBonus); }
    virtual int fetchIkesuBonus() const { return fetch(kIkesuBonus); }
    // Applies no cap. B::addIkesuBonus raises the value within its limit and gives the result, so
    // gains belong there.
    virtual bool setIkesuBonus(int value) { return set(kIkesuBonus, value); }
    virtual void setIkesuBonusCache(int value) { setCache(kIkesuBonus, value); }
    virtual void clearIkesuBonusCache() { clearCache(kIkesuBonus); }
    virtual int getIkesuBonusDiff() const { return get(kIkesuBonusDiff); }
    virtual int fetchIkesuBonusDiff() const { return fetch(kIkesuBonusDiff); }
    virtual bool setIkesuBonusDiff(int value) { return set(kIkesuBonusDiff, value); }
    virtual void setIkesuBonusDiffCache(int value) { setCache(kIkesuBonusDiff, value); }
    virtual void clearIkesuBonusDiffCache() { clearCache(kIkesuBonusDiff); }
    virtual int getReFishingCount() const { return get(kReFishingCount); }
    virtual int fetchReFishingCount() const { return fetch(kReFishingCount); }
    // Sets an absolute count. FishingManager::incrementReFishingCount does not use it to count up,
    // but raises the stored value through addInt, like the counters below.
    virtual bool setReFishingCount(int value) { return set(kReFishingCount, value); }
    virtual void setReFishingCountCache(int value) { setCache(kReFishingCount, value); }
    virtual void clearReFishingCountCache() { clearCache(kReFishingCount); }
    // A counter is raised in the table itself, not from a read of it: a read that failed would start it again at 1.
    virtual int getEatCount() const { return get(kEatCount); }
    virtual bool setEatCount(int value) { return set(kEatCount, value); }
    // addInt takes the key's plain name, not the typed key, and its result is handed on as success
    // or failure. The four counters of this kind have no fetch and no cache setter.
    virtual bool incrementEatCount() { return addInt(kEatCount.name, 1); }
    virtual void clearEatCountCache() { clearCache(kEatCount); }
    virtual int getTrainingCount() const { return get(kTrainingCount); }
    // For setting a known value, such as 0 for a new fish. Passing getTrainingCount() + 1 would
    // bring back the read that incrementTrainingCount avoids.
    virtual bool setTrainingCount(int value) { return set(kTrainingCount, value); }
    virtual bool incrementTrainingCount() { return addInt(kTrainingCount.name, 1); }
    virtual void clearTrainingCountCache() { clearCache(kTrainingCount); }
    virtual int getEventCount() const { return get(kEventCount); }
    virtual bool setEventCount(int value) { return set(kEventCount, value); }
    virtual bool incrementEventCount() { return addInt(kEventCount.name, 1); }
    virtual void clearEventCountCache() { clearCache(kEventCount); }
    virtual int getWinCount() const { return get(kWinCount); }
    virtual bool setWinCount(int value) { return set(kWinCount, value); }
    // Raises the wins only. The run of defeats in kLoseCount does not end with it and needs its
    // own write.
    virtual bool incrementWinCount() { return addInt(kWinCount.name, 1); }
    virtual void clearWinCountCache() { clearCache(kWinCount); }
    virtual int getConauerLeagueId() const { return get(kConauerLeagueId); }
    virtual int fetchConauerLeagueId() const { return fetch(kConauerLeagueId); }
    virtual bool setConauerLeagueId(int value) { return set(kConauerLeagueId, value); }
    virtual void setConauerLeagueIdCache(int value) { setCache(kConauerLeagueId, value); }
    virtual void clearConauerLeagueIdCache() { clearCache(kConauerLeagueId); }
    virtual int getRetirementTypeForAccident() const { return get(kRetirementTypeForAccident); }
    virtual int fetchRetirementTypeForAccident() const { return fetch(kRetirementTypeForAccident); }
    // Belongs with RetirementType::RandomEvent, but neither setter writes the other's value, so
    // code that ends a career by an event stores both.
    virtual bool setRetirementTypeForAccident(int value) { return set(kRetirementTypeForAccident, value); }
    virtual void setRetirementTypeForAccidentCache(int value) { setCache(kRetirementTypeForAccident, value); }
    virtual void clearRetirementTypeForAccidentCache() { clearCache(kRetirementTypeForAccident); }
    virtual int getIndivisualBonusType() const { return get(kIndivisualBonusType); }
    virtual int fetchIndivisualBonusType() const { return fetch(kIndivisualBonusType); }
    // BonusManager caches the bonuses in force, so its cache has to be cleared after the three
    // values of the bonus are written, as drawIndividualBonus does. Otherwise the old bonus could
    // stay in use.
    virtual bool setIndivisualBonusType(int value) { return set(kIndivisualBonusType, value); }
    virtual void setIndivisualBonusTypeCache(int value) { setCache(kIndivisualBonusType, value); }
    virtual void clearIndivisualBonusTypeCache() { clearCache(kIndivisualBonusType); }
    virtual int getIndivisualBonusNum() const { return get(kIndivisualBonusNum); }
    virtual int fetchIndivisualBonusNum() const { return fetch(kIndivisualBonusNum); }
    virtual bool setIndivisualBonusNum(int value) { return set(kIndivisualBonusNum, value); }
    virtual void setIndivisualBonusNumCache(int value) { setCache(kIndivisualBonusNum, value); }
    virtual void clearIndivisualBonusNumCache() { clearCache(kIndivisualBonusNum); }
    virtual int getIndivisualBonusRarity() const { return get(kIndivisualBonusRarity); }
    virtual int fetchIndivisualBonusRarity() const { return fetch(kIndivisualBonusRarity); }
    virtual bool setIndivisualBonusRarity(int value) { return set(kIndivisualBonusRarity, value); }
    virtual void setIndivisualBonusRarityCache(int value) { setCache(kIndivisualBonusRarity, value); }
    virtual void clearIndivisualBonusRarityCache() { clearCache(kIndivisualBonusRarity); }
    virtual int getBgBramfinGeneration() const { return get(kBgBramfinGeneration); }
    virtual int fetchBgBramfinGeneration() const { return fetch(kBgBramfinGeneration); }
    // Does not check that this generation has a row among the retired fish. insertCurrentBramfin
    // writes the row and this value in one transaction; for a generation without a row,
    // loadByGeneration gives the empty record.
    virtual bool setBgBramfinGeneration(int value) { return set(kBgBramfinGeneration, value); }
    virtual void setBgBramfinGenerationCache(int value) { setCache(kBgBramfinGeneration, value); }
    virtual void clearBgBramfinGenerationCache() { clearCache(kBgBramfinGeneration); }
    virtual int getBackgroundBramfin1() const { return get(kBackgroundBramfin1); }
    virtual int fetchBackgroundBramfin1() const { return fetch(kBackgroundBramfin1); }
    virtual bool setBackgroundBramfin1(int value) { return set(kBackgroundBramfin1, value); }
    virtual void setBackgroundBramfin1Cache(int value) { setCache(kBackgroundBramfin1, value); }
    virtual void clearBackgroundBramfin1Cache() { clearCache(kBackgroundBramfin1); }
    virtual int getBackgroundBramfin2() const { return get(kBackgroundBramfin2); }
    virtual int fetchBackgroundBramfin2() const { return fetch(kBackgroundBramfin2); }
    virtual bool setBackgroundBramfin2(int value) { return set(kBackgroundBramfin2, value); }
    virtual void setBackgroundBramfin2Cache(int value) { setCache(kBackgroundBramfin2, value); }
    virtual void clearBackgroundBramfin2Cache() { clearCache(kBackgroundBramfin2); }
    virtual int getBackgroundBramfin3() const { return get(kBackgroundBramfin3); }
    virtual int fetchBackgroundBramfin3() const { return fetch(kBackgroundBramfin3); }
    virtual bool setBackgroundBramfin3(int value) { return set(kBackgroundBramfin3, value); }
    virtual void setBackgroundBramfin3Cache(int value) { setCache(kBackgroundBramfin3, value); }
    virtual void clearBackgroundBramfin3Cache() { clearCache(kBackgroundBramfin3); }
    virtual int getBackgroundBramfin4() const { return get(kBackgroundBramfin4); }
    virtual int fetchBackgroundBramfin4() const { return fetch(kBackgroundBramfin4); }
    virtual bool setBackgroundBramfin4(int value) { return set(kBackgroundBramfin4, value); }
    virtual void setBackgroundBramfin4Cache(int value) { setCache(kBackgroundBramfin4, value); }
    virtual void clearBackgroundBramfin4Cache() { clearCache(kBackgroundBramfin4); }
    virtual int getBackgroundBramfin5() const { return get(kBackgroundBramfin5); }
    virtual int fetchBackgroundBramfin5() const { return fetch(kBackgroundBramfin5); }
    virtual bool setBackgroundBramfin5(int value) { return set(kBackgroundBramfin5, value); }
    virtual void setBackgroundBramfin5Cache(int value) { setCache(kBackgroundBramfin5, value); }
    virtual void clearBackgroundBramfin5Cache() { clearCache(kBackgroundBramfin5); }
    virtual int getAfterFishingFlag() const { return get(kAfterFishingFlag); }
    virtual int fetchAfterFishingFlag() const { return fetch(kAfterFishingFlag); }
    virtual bool setAfterFishingFlag(int value) { return set(kAfterFishingFlag, value); }
    virtual void setAfterFishingFlagCache(int value) { setCache(kAfterFishingFlag, value); }
    virtual void clearAfterFishingFlagCache() { clearCache(kAfterFishingFlag); }
    virtual int getHighScore() const { return get(kHighScore); }
    virtual int fetchHighScore() const { return fetch(kHighScore); }
    // Takes the height as it comes, even a lower one, so the caller compares it with getHighScore
    // first.
    virtual bool setHighScore(int value) { return set(kHighScore, value); }
    virtual void setHighScoreCache(int value) { setCache(kHighScore, value); }
    virtual void clearHighScoreCache() { clearCache(kHighScore); }
    virtual int getLoseCount() const { return get(kLoseCount); }
    virtual int fetchLoseCount() const { return fetch(kLoseCount); }
    // Used for both directions, as there is no increment for this value: one more after a defeat,
    // and back to 0 after a win.
    virtual bool setLoseCount(int value) { return set(kLoseCount, value); }
    virtual void setLoseCountCache(int value) { setCache(kLoseCount, value); }
    virtual void clearLoseCountCache() { clearCache(kLoseCount); }
    virtual int getTapEvolutionFlag() const { return get(kTapEvolutionFlag); }
    virtual int fetchTapEvolutionFlag() const { return fetch(kTapEvolutionFlag); }
    virtual bool setTapEvolutionFlag(int value) { return set(kTapEvolutionFlag, value); }
    virtual void setTapEvolutionFlagCache(int value) { setCache(kTapEvolutionFlag, value); }
    virtual void clearTapEvolutionFlagCache() { clearCache(kTapEvolutionFlag); }

    // Does not trim the name or refuse an empty one, so such rules have to be applied before the
    // call.
    bool saveName(const std::string& name) { return setStoredName(name); }
    // Takes the number itself, so the same call starts the state with 1 and ends it with another
    // value such as 0.
    bool updateAfterFishingFlag(int value) { return setAfterFishingFlag(value); }
    // Only exactly 1 counts, so 0 and any other number mean that the fish is already in the pond.
    // It reads through fetch, not through get as getAfterFishingFlag does.
    bool isAfterFishing() const { return fetchAfterFishingFlag() == 1; }

protected:
    /// Not virtual: the one record is never freed.
    ~FishRecord() = default;
};

} // namespace bramfin
