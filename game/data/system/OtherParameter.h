/*
 * Gives the rest of the game one shared set of tuning numbers. Callers reach it through
 * getInstance, which has filled the fields by way of reload, and then use plain pairs of getter
 * and setter, one pair to a field. A setter changes the shared object but not the file, so later
 * readers see the new number until the next reload replaces it with the file's. The setters accept
 * what they are given and compare no number with another.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/Masked.h"

namespace bramfin {

/// The game's single tuning numbers, from other_parameters.json, each held masked. "Sec" is seconds, "Freq" a weight
/// in a draw, and "Per" a percentage or such a weight. A getter hands out a copy of the masked number; `get` reads it.
class OtherParameter : public rill::Node {
public:
    /// Made and loaded on first use, and never freed. Throws std::runtime_error, naming the key, when the file has no
    /// record or its first record lacks one of the numbers.
    static OtherParameter* getInstance();

    /// Reads the file again into the same object.
    void reload();

    // The getter returns by value, so changing its result leaves the field as it was; only the
    // setter alters the number for the other callers.
    virtual MaskedInt getFirstCoinNum() const { return firstCoinNum_; }
    virtual void setFirstCoinNum(const MaskedInt& value) { firstCoinNum_ = value; }
    // The failed, normal and success weights work as a set. Only their ratio matters in a weighted
    // draw: 10, 60 and 30 give the same odds as 1, 6 and 3, and raising one lowers the chance of
    // the other two.
    virtual MaskedInt getCompetitionSupportFreqFailed() const { return competitionSupportFreqFailed_; }
    virtual void setCompetitionSupportFreqFailed(const MaskedInt& value) { competitionSupportFreqFailed_ = value; }
    virtual MaskedInt getCompetitionSupportFreqNormal() const { return competitionSupportFreqNormal_; }
    virtual void setCompetitionSupportFreqNormal(const MaskedInt& value) { competitionSupportFreqNormal_ = value; }
    virtual MaskedInt getCompetitionSupportFreqSuccess() const { return competitionSupportFreqSuccess_; }
    virtual void setCompetitionSupportFreqSuccess(const MaskedInt& value) { competitionSupportFreqSuccess_ = value; }
    // Power numbers exist for a normal and a successful support; there is none for a failed one,
    // so code that maps a support result to a power has to handle that case itself.
    virtual MaskedInt getCompetitionSupportPowerPerNormal() const { return competitionSupportPowerPerNormal_; }
    virtual void setCompetitionSupportPowerPerNormal(const MaskedInt& value) {
        competitionSupportPowerPerNormal_ = value;
    }
    virtual MaskedInt getCompetitionSupportPowerPerSuccess() const { return competitionSupportPowerPerSuccess_; }
    virtual void setCompetitionSupportPowerPerSuccess(const MaskedInt& value) {
        competitionSupportPowerPerSuccess_ = value;
    }
    // Counted in whole seconds, so one hour is 3600; a caller that works in milliseconds or
    // minutes has to convert.
    virtual MaskedInt getTreasureDurationSec() const { return treasureDurationSec_; }
    virtual void setTreasureDurationSec(const MaskedInt& value) { treasureDurationSec_ = value; }
    virtual MaskedInt getBreederRankUpDiaNum() const { return breederRankUpDiaNum_; }
    virtual void setBreederRankUpDiaNum(const MaskedInt& value) { breederRankUpDiaNum_ = value; }
    virtual MaskedInt getItemVpUpSec() const { return itemVpUpSec_; }
    virtual void setItemVpUpSec(const MaskedInt& value) { itemVpUpSec_ = value; }
    virtual MaskedInt getItemVpUpPer() const { return itemVpUpPer_; }
    virtual void setItemVpUpPer(const MaskedInt& value) { itemVpUpPer_ = value; }
    virtual MaskedInt getRetireIkesuBonus() const { return retireIkesuBonus_; }
    virtual void setRetireIkesuBonus(const MaskedInt& value) { retireIkesuBonus_ = value; }
    virtual MaskedInt getIkesuBonusMax() const { return ikesuBonusMax_; }
    virtual void setIkesuBonusMax(const MaskedInt& value) { ikesuBonusMax_ = value; }
    virtual MaskedInt getNewPatternBonusDia() const { return newPatternBonusDia_; }
    virtual void setNewPatternBonusDia(const MaskedInt& value) { newPatternBonusDia_ = value; }
    virtual MaskedInt getHomeFoodMaxNum() const { return homeFoodMaxNum_; }
    virtual void setHomeFoodMaxNum(const MaskedInt& value) { homeFoodMaxNum_ = value; }
    virtual MaskedInt getHomeFoodSec() const { return homeFoodSec_; }
    virtual void setHomeFoodSec(const MaskedInt& value) { homeFoodSec_ = value; }
    // Read from a key of its own and not derived from homeFoodSec, so tuning one leaves the other
    // unchanged.
    virtual MaskedInt getHomeFoodFirstSec() const { return homeFoodFirstSec_; }
    virtual void setHomeFoodFirstSec(const MaskedInt& value) { homeFoodFirstSec_ = value; }
    virtual MaskedInt getSelfRetirementTrainingNum() const { return selfRetirementTrainingNum_; }
    virtual void setSelfRetirementTrainingNum(const MaskedInt& value) { selfRetirementTrainingNum_ = value; }
    virtual MaskedInt getSelfRetirementNeedLeagueId() const { return selfRetirementNeedLeagueId_; }
    virtual void setSelfRetirementNeedLeagueId(const MaskedInt& value) { selfRetirementNeedLeagueId_ = value; }
    // Normal, success and super success are loaded and set one by one, and nothing here makes them
    // add up to a fixed total. Whoever tunes one has to look at the other two.
    virtual MaskedInt getTrainingNormalPer() const { return trainingNormalPer_; }
    virtual void setTrainingNormalPer(const MaskedInt& value) { trainingNormalPer_ = value; }
    virtual MaskedInt getTrainingSuccessPer() const { return trainingSuccessPer_; }
    virtual void setTrainingSuccessPer(const MaskedInt& value) { trainingSuccessPer_ = value; }
    virtual MaskedInt getTrainingSuperSuccessPer() const { return trainingSuperSuccessPer_; }
    virtual void setTrainingSuperSuccessPer(const MaskedInt& value) { trainingSuperSuccessPer_ = value; }
    // Success and super success each have such a number, while a normal training has none.
    virtual MaskedInt getTrainingSuccessVpUpPer() const { return trainingSuccessVpUpPer_; }
    virtual void setTrainingSuccessVpUpPer(const MaskedInt& value) { trainingSuccessVpUpPer_ = value; }
    virtual MaskedInt getTrainingSuperSuccessVpUpPer() const { return trainingSuperSuccessVpUpPer_; }
    virtual void setTrainingSuperSuccessVpUpPer(const MaskedInt& value) { trainingSuperSuccessVpUpPer_ = value; }
    virtual MaskedInt getTutorialClearDia() const { return tutorialClearDia_; }
    virtual void setTutorialClearDia(const MaskedInt& value) { tutorialClearDia_ = value; }
    virtual MaskedInt getTidewispFeverFoodNum() const { return tidewispFeverFoodNum_; }
    virtual void setTidewispFeverFoodNum(const MaskedInt& value) { tidewispFeverFoodNum_ = value; }
    virtual MaskedInt getTidewispFeverDurationSec() const { return tidewispFeverDurationSec_; }
    virtual void setTidewispFeverDurationSec(const MaskedInt& value) { tidewispFeverDurationSec_ = value; }
    // The one 64-bit number of the class. A value such as 3,000,000,000 fits here but is beyond
    // the 2,147,483,647 that a 32-bit int can hold, so callers must keep it in a 64-bit type as
    // well.
    virtual MaskedInt64 getCandyGageNeedExp() const { return candyGageNeedExp_; }
    virtual void setCandyGageNeedExp(const MaskedInt64& value) { candyGageNeedExp_ = value; }
    virtual MaskedInt getCandyGageBonusNum() const { return candyGageBonusNum_; }
    virtual void setCandyGageBonusNum(const MaskedInt& value) { candyGageBonusNum_ = value; }

private:
    // Private, so that getInstance is the one place that makes the object and no caller can hold
    // one that reload has not filled.
    OtherParameter() = default;

    // The order of the fields is not tied to the file, as reload finds each number by its key. A
    // new number needs a field, its accessors and a line in reload.
    MaskedInt firstCoinNum_;
    MaskedInt competitionSupportFreqFailed_;
    MaskedInt competitionSupportFreqNormal_;
    MaskedInt competitionSupportFreqSuccess_;
    MaskedInt competitionSupportPowerPerNormal_;
    MaskedInt competitionSupportPowerPerSuccess_;
    MaskedInt treasureDurationSec_;
    MaskedInt breederRankUpDiaNum_;
    MaskedInt itemVpUpSec_;
    MaskedInt itemVpUpPer_;
    MaskedInt retireIkesuBonus_;
    MaskedInt ikesuBonusMax_;
    MaskedInt newPatternBonusDia_;
    MaskedInt homeFoodMaxNum_;
    MaskedInt homeFoodSec_;
    MaskedInt homeFoodFirstSec_;
    // Filled from the key "self_retirement_traning_num", so a search of the file for this field's
    // spelling finds nothing.
    MaskedInt selfRetirementTrainingNum_;
    MaskedInt selfRetirementNeedLeagueId_;
    MaskedInt trainingNormalPer_;
    MaskedInt trainingSuccessPer_;
    MaskedInt trainingSuperSuccessPer_;
    MaskedInt trainingSuccessVpUpPer_;
    MaskedInt trainingSuperSuccessVpUpPer_;
    MaskedInt tutorialClearDia_;
    MaskedInt tidewispFeverFoodNum_;
    MaskedInt tidewispFeverDurationSec_;
    // Has to stay 64-bit to match reload, which parses the text with parseLongLong instead of
    // using asInt as for the other fields.
    MaskedInt64 candyGageNeedExp_;
    MaskedInt candyGageBonusNum_;
};

} // namespace bramfin
