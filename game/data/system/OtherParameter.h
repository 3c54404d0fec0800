#pragma once

#include "game/data/database/Masked.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace bramfin {

/// The game's single tuning numbers, from other_parameters.json. "Sec" is seconds, "Freq" a weight in a draw, and
/// "Per" a percentage or such a weight. A getter throws std::runtime_error when the file lacks its number.
class OtherParameter {
public:
    static OtherParameter* getInstance();

    void reload();

    int getFirstCoinNum() const { return getInt("first_coin_num"); }
    int getCompetitionSupportFreqFailed() const { return getInt("competition_support_freq_failed"); }
    int getCompetitionSupportFreqNormal() const { return getInt("competition_support_freq_normal"); }
    int getCompetitionSupportFreqSuccess() const { return getInt("competition_support_freq_success"); }
    int getCompetitionSupportPowerPerNormal() const { return getInt("competition_support_power_per_normal"); }
    int getCompetitionSupportPowerPerSuccess() const { return getInt("competition_support_power_per_success"); }
    int getTreasureDurationSec() const { return getInt("treasure_duration_sec"); }
    int getBreederRankUpDiaNum() const { return getInt("breeder_rank_up_dia_num"); }
    int getItemVpUpSec() const { return getInt("item_vp_up_sec"); }
    int getItemVpUpPer() const { return getInt("item_vp_up_per"); }
    int getRetireIkesuBonus() const { return getInt("retire_ikesu_bonus"); }
    int getIkesuBonusMax() const { return getInt("ikesu_bonus_max"); }
    int getNewPatternBonusDia() const { return getInt("new_pattern_bonus_dia"); }
    int getHomeFoodMaxNum() const { return getInt("home_food_max_num"); }
    int getHomeFoodSec() const { return getInt("home_food_sec"); }
    int getHomeFoodFirstSec() const { return getInt("home_food_first_sec"); }
    int getSelfRetirementTrainingNum() const { return getInt("self_retirement_traning_num"); }
    int getSelfRetirementNeedLeagueId() const { return getInt("self_retirement_need_league_id"); }
    int getTrainingNormalPer() const { return getInt("training_normal_per"); }
    int getTrainingSuccessPer() const { return getInt("training_success_per"); }
    int getTrainingSuperSuccessPer() const { return getInt("training_super_success_per"); }
    int getTrainingSuccessVpUpPer() const { return getInt("training_success_vp_up_per"); }
    int getTrainingSuperSuccessVpUpPer() const { return getInt("training_super_success_vp_up_per"); }
    int getTutorialClearDia() const { return getInt("tutorial_clear_dia"); }
    int getTidewispFeverFoodNum() const { return getInt("tidewisp_fever_food_num"); }
    int getTidewispFeverDurationSec() const { return getInt("tidewisp_fever_duration_sec"); }
    int getCandyGageBonusNum() const { return getInt("candy_gage_bonus_num"); }
    std::int64_t getCandyGageNeedExp() const { return getInt64("candy_gage_need_exp"); }

private:
    OtherParameter() { reload(); }

    std::int64_t getInt64(std::string_view key) const;
    int getInt(std::string_view key) const { return static_cast<int>(getInt64(key)); }

    std::map<std::string, MaskedInt64, std::less<>> values_;
};

} // namespace bramfin
