/*
 * Draws the next fish and stores it in the current record. fishNewBramfin runs the whole catch in
 * one transaction: it picks a pattern, then one of that pattern's bonuses, resets the level cap
 * and draws the gender. What can be caught depends on the rod, which follows from the last
 * unlocked goal, and on flags for the first catch and a new rod, which the draw uses up. The rest
 * looks up patterns, the price of another try and the remark on a result, reading the master
 * tables anew for each call.
 */
#include "game/data/fishing/FishingManager.h"

#include "game/base/DataUtil.h"
#include "game/base/RandManager.h"
#include "game/base/Text.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/master/Draws.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"

#include <algorithm>

namespace bramfin {
namespace {

using PatternData = FishingManager::PatternData;

/// The second fish of a save always has this pattern, so that the player learns that there are others.
constexpr int kFirstCatchPatternId = 3;
// Applied to the weight and then truncated: a frequency of 10 becomes 25, and one of 3 becomes 7.
constexpr float kUnfoundPatternFactor = 2.5F;

// Type 1 has no case of its own, so it and any unknown number end up as FoodPower.
BonusType toBonusType(int masterType) {
    switch (masterType) {
    case 2:
        return BonusType::TrainingPower;
    case 3:
        return BonusType::EventPower;
    case 4:
        return BonusType::AllCoins;
    default:
        return BonusType::FoodPower;
    }
}

// The default pattern is tested first, so it never gets the factor for unfound ones. The casts
// drop fractions, so a small weight that is scaled down can reach 0.
int weightOf(const PatternData& pattern) {
    if (pattern.id == PatternHistory::kDefaultPatternId)
        return static_cast<int>(pattern.freq * BonusManager::getInstance()->getDownRate(BonusType::PlainPatternChance));
    if (PatternHistory().isNewPattern(pattern.id))
        return static_cast<int>(static_cast<float>(pattern.freq) * kUnfoundPatternFactor);
    return pattern.freq;
}

bool drawGold(const FishingManager::RodData& rod) {
    const double chance = rod.goldBramfinPer * BonusManager::getInstance()->getUpRate(BonusType::RarePatternChance);
    return RandManager::getInstance()->getRandomInt(0, 100) < static_cast<int>(chance);
}

} // namespace

FishingManager::Drawn FishingManager::drawn(int patternId) const {
    return {patternId, getPatternData(patternId).bonusList};
}

// The order of the cases matters. The fixed first catch returns before the new-rod flag is
// cleared, so that flag still holds for the next draw. Gold is left out while the rod is new.
FishingManager::Drawn FishingManager::drawPatternData() const {
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstCatch, true)) {
        TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstCatch, false);
        return drawn(kFirstCatchPatternId);
    }

    const bool isNewRod = E::getInstance()->getIsNewRod() == 1;
    const RodData rod = getRods();
    if (!isNewRod && drawGold(rod))
        return drawn(kGoldPatternId);

    std::vector<PatternData> candidates;
    std::vector<int> weights;
    for (PatternData& pattern : getAllPatterns()) {
        // With a new rod of id 4, only patterns unlocked by rod 4 can come; on later draws, those
        // of all rods up to 4.
        if (isNewRod ? pattern.unlockRodId == rod.id : pattern.unlockRodId <= rod.id) {
            pattern.catchable = true;
            // The weight is taken before the pattern is moved from, and both lists grow together,
            // so an index into the weights also fits the candidates.
            weights.push_back(weightOf(pattern));
            candidates.push_back(std::move(pattern));
        }
    }
    // Cleared even if no candidate was found, so a rod without patterns of its own does not stay
    // new.
    E::getInstance()->setIsNewRod(0);
    if (candidates.empty())
        return drawn(PatternHistory::kDefaultPatternId);
    const PatternData& chosen = candidates[drawWeighted(weights)];
    return {chosen.id, chosen.bonusList};
}

// Gives 0 instead of the pattern id when the commit fails.
int FishingManager::fishNewBramfin() const {
    Transaction transaction;
    const int patternId = drawPattern();
    B::getInstance()->resetMaxLevel();
    B::getInstance()->setPatternId(patternId);
    drawGender();
    return transaction.commit() ? patternId : 0;
}

int FishingManager::drawPattern() const {
    const Drawn pattern = drawPatternData();
    drawIndividualBonus(pattern.bonusList);
    return pattern.id;
}

void FishingManager::drawIndividualBonus(std::string_view bonusList) const {
    const std::vector<int> ids = parseIntList(bonusList);
    // The draw needs at least one entry, so an empty list gives id 0.
    const int id = ids.empty() ? 0 : ids[dice::index(ids.size())];
    MasterRecord bonus({{"rarity", 1}});
    // There is no early exit, so if an id occurs twice, the last record counts.
    for (const MasterRecord& record : MasterRecord::load("bramfin_pattern_bonus_list.json")) {
        if (record.getInt("id") == id)
            bonus = record;
    }

    B* fish = B::getInstance();
    fish->setIndivisualBonusType(static_cast<int>(toBonusType(bonus.getInt("type"))));
    fish->setIndivisualBonusNum(bonus.getInt("num"));
    fish->setIndivisualBonusRarity(bonus.getInt("rarity"));
    // The bonuses in force have changed with the fish's own.
    BonusManager::getInstance()->clearCache();
}

int FishingManager::drawGender() const {
    const int gender = dice::coinToss() ? B::kMale : B::kFemale;
    B::getInstance()->setGender(gender);
    return gender;
}

// When no rod belongs to the last unlocked goal, the result is a default RodData.
FishingManager::RodData FishingManager::getRods() const {
    const int goalId = E::getInstance()->getLastUnlockedId();
    RodData rod;
    for (const MasterRecord& record : MasterRecord::load("rod_list.json")) {
        if (record.getInt("unlock_goal_id") == goalId)
            rod = {record.getInt("id"), text(record.getString("name")), goalId, record.getInt("gold_bramfin_per")};
    }
    return rod;
}

PatternData FishingManager::parsePatternData(const rill::ValueMap& row) const {
    const MasterRecord record(row);
    // Designated initializers must follow the order of the members in PatternData. The member
    // catchable is left out here and set only by drawPatternData.
    return {.id = record.getInt("id"),
            .name = record.getText("name"),
            .desc = record.getText("desc"),
            .freq = record.getInt("freq"),
            .bonusList = record.getString("bonus_list"),
            .groupId = record.getInt("group_id"),
            .unlockRodId = record.getInt("unlock_rod_id"),
            .noteId = record.getInt("note_id")};
}

std::vector<PatternData> FishingManager::getAllPatterns() const {
    std::vector<PatternData> patterns;
    for (const rill::ValueMap& row : DataUtil::loadMasterData("bramfin_pattern_data.json"))
        patterns.push_back(parsePatternData(row));
    return patterns;
}

// Ignores the new-rod flag, so the list can hold patterns that the first draw with a new rod
// leaves out.
std::vector<PatternData> FishingManager::getFishablePatterns() const {
    std::vector<PatternData> patterns = getAllPatterns();
    std::erase_if(patterns, [rodId = getRods().id](const PatternData& pattern) { return pattern.unlockRodId > rodId; });
    return patterns;
}

PatternData FishingManager::getPatternData(int id) const {
    const std::vector<PatternData> patterns = getAllPatterns();
    const auto found = std::ranges::find(patterns, id, &PatternData::id);
    // Returns a copy, since the list it was found in ends with this call.
    return found == patterns.end() ? PatternData{} : *found;
}

int FishingManager::getPatternGroupId(int id) {
    int groupId = 0;
    for (const MasterRecord& record : MasterRecord::load("bramfin_pattern_data.json")) {
        if (record.getInt("id") == id)
            groupId = record.getInt("group_id");
    }
    return groupId;
}

int FishingManager::getReFishingCount() const {
    return B::getInstance()->getReFishingCount();
}

int FishingManager::incrementReFishingCount() const {
    B::getInstance()->addInt(B::kReFishingCount.name, 1);
    return getReFishingCount();
}

int FishingManager::getReFishingPrice() const {
    const std::vector<MasterRecord> prices = MasterRecord::load("re_fishing_prices.json");
    const int nextTry = getReFishingCount() + 1;
    // Tries beyond the table cost as much as its last entry: with five prices, the sixth try costs
    // the fifth. An empty table gives 0.
    if (!prices.empty() && nextTry > std::ssize(prices))
        return prices.back().getInt("price");
    for (const MasterRecord& price : prices) {
        if (price.getInt("count") == nextTry)
            return price.getInt("price");
    }
    return 0;
}

// Picks at random among the remarks of this rarity, and gives an empty text when there are none.
std::string FishingManager::getResultText(int rarity) const {
    std::vector<MasterRecord> remarks = MasterRecord::load("fishing_result_text.json");
    std::erase_if(remarks, [rarity](const MasterRecord& remark) { return remark.getInt("rarity") != rarity; });
    return remarks.empty() ? std::string() : text(remarks[dice::index(remarks.size())].getString("text"));
}

} // namespace bramfin
