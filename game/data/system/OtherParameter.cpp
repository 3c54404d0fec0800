/*
 * Loads the game's tuning numbers into one shared object. The first getInstance call makes the
 * object and runs reload, which takes the first record of other_parameters.json and copies its
 * numbers into the fields, looking up each key through valueOf. A missing record or key throws
 * instead of leaving a default in place, so once getInstance has returned, every field has been
 * filled from the file.
 */
#include "game/data/system/OtherParameter.h"

#include "game/base/DataUtil.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace bramfin {

namespace {

// The result refers into the record and is valid only as long as the record lives; reload reads
// the number out of it at once.
const rill::Value& valueOf(const rill::ValueMap& record, std::string_view key) {
    const auto found = record.find(std::string(key));
    if (found == record.end())
        throw std::runtime_error(format("other_parameters.json lacks \"%s\"", key));
    return found->second;
}

} // namespace

OtherParameter* OtherParameter::getInstance() {
    static OtherParameter* const instance = [] {
        // The unique_ptr frees the new object if reload throws. The static then stays
        // uninitialised, so the next getInstance call tries the load again. After a success,
        // release gives up ownership for good.
        std::unique_ptr<OtherParameter> made(new OtherParameter);
        made->reload();
        return made.release();
    }();
    return instance;
}

void OtherParameter::reload() {
    const auto records = DataUtil::loadMasterData("other_parameters.json");
    if (records.empty())
        throw std::runtime_error("other_parameters.json holds no record");
    // Further records are ignored. The reference points into `records`, which therefore has to
    // stay alive until the last number is read.
    const rill::ValueMap& record = records.front();

    firstCoinNum_ = valueOf(record, "first_coin_num").asInt();
    competitionSupportFreqFailed_ = valueOf(record, "competition_support_freq_failed").asInt();
    competitionSupportFreqNormal_ = valueOf(record, "competition_support_freq_normal").asInt();
    competitionSupportFreqSuccess_ = valueOf(record, "competition_support_freq_success").asInt();
    competitionSupportPowerPerNormal_ = valueOf(record, "competition_support_power_per_normal").asInt();
    competitionSupportPowerPerSuccess_ = valueOf(record, "competition_support_power_per_success").asInt();
    treasureDurationSec_ = valueOf(record, "treasure_duration_sec").asInt();
    breederRankUpDiaNum_ = valueOf(record, "breeder_rank_up_dia_num").asInt();
    itemVpUpSec_ = valueOf(record, "item_vp_up_sec").asInt();
    itemVpUpPer_ = valueOf(record, "item_vp_up_per").asInt();
    retireIkesuBonus_ = valueOf(record, "retire_ikesu_bonus").asInt();
    ikesuBonusMax_ = valueOf(record, "ikesu_bonus_max").asInt();
    newPatternBonusDia_ = valueOf(record, "new_pattern_bonus_dia").asInt();
    homeFoodMaxNum_ = valueOf(record, "home_food_max_num").asInt();
    homeFoodSec_ = valueOf(record, "home_food_sec").asInt();
    homeFoodFirstSec_ = valueOf(record, "home_food_first_sec").asInt();
    // The key is spelled "traning" and must match the file letter by letter; changing it here
    // alone makes valueOf throw.
    selfRetirementTrainingNum_ = valueOf(record, "self_retirement_traning_num").asInt();
    selfRetirementNeedLeagueId_ = valueOf(record, "self_retirement_need_league_id").asInt();
    trainingNormalPer_ = valueOf(record, "training_normal_per").asInt();
    trainingSuccessPer_ = valueOf(record, "training_success_per").asInt();
    trainingSuperSuccessPer_ = valueOf(record, "training_super_success_per").asInt();
    trainingSuccessVpUpPer_ = valueOf(record, "training_success_vp_up_per").asInt();
    trainingSuperSuccessVpUpPer_ = valueOf(record, "training_super_success_vp_up_per").asInt();
    tutorialClearDia_ = valueOf(record, "tutorial_clear_dia").asInt();
    tidewispFeverFoodNum_ = valueOf(record, "tidewisp_fever_food_num").asInt();
    tidewispFeverDurationSec_ = valueOf(record, "tidewisp_fever_duration_sec").asInt();
    candyGageBonusNum_ = valueOf(record, "candy_gage_bonus_num").asInt();
    // Last, and read from the text, so that a number beyond 32 bits keeps its full value.
    candyGageNeedExp_ = NumberUtil::parseLongLong(valueOf(record, "candy_gage_need_exp").asString());
}

} // namespace bramfin
