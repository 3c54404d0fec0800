/*
 * Runs the life of the one fish, from growth through retirement to the reset for the next
 * generation. Power that is gained waits in a pending amount until applyPowerToGage moves it into
 * the power that sets the level. The level as a share of the level cap gives the growth type, and
 * the cap's rank row gives the greatest size. Methods that write several values wrap them in a
 * Transaction, which nests when they call each other, and events go out only once the outermost
 * has committed.
 */
#include "game/data/fish/B.h"

#include "engine/math/Scalar.h"
#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/food/FoodManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/RankTable.h"
#include "game/data/system/OtherParameter.h"

#include <algorithm>
#include <stdexcept>

namespace bramfin {
namespace {

/// The shares of the level cap from which a fish is mini, and of normal size.
constexpr float kMiniFrom = 0.5F;
constexpr float kNormalFrom = 0.75F;

/// The size in percent of a fish that has just grown up.
constexpr int kYoungAdultSize = 80;

// The zero defaults matter: they are the origin from which getJumpHeightForPower draws the curve
// up to its first point.
struct JumpPoint {
    std::uint64_t power = 0;
    int height = 0;
};

// Points keep the order of the file, which must rise by need_vp, since getJumpHeightForPower
// searches them with upper_bound.
std::vector<JumpPoint> loadJumpCurve() {
    std::vector<JumpPoint> curve;
    for (const MasterRecord& record : MasterRecord::load("vp_to_jump_height.json")) {
        const auto power = static_cast<std::uint64_t>(record.getInt64("need_vp"));
        curve.push_back({power, record.getInt("height")});
    }
    return curve;
}

/// Empty when the pattern's group has no record.
std::optional<MasterRecord> findPatternGroup(int patternId) {
    const auto groups = MasterRecord::load("bramfin_pattern_group.json");
    const auto found = std::ranges::find(groups, FishingManager::getPatternGroupId(patternId),
                                         [](const MasterRecord& group) { return group.getInt("id"); });
    // The record is copied out, as the list it sits in ends with this call.
    return found != groups.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

B* B::getInstance() {
    static B* const instance = new B;
    return instance;
}

B::B() {
    loadRankTable();
}

void B::loadRankTable() {
    for (const MasterRecord& record : MasterRecord::load("bramfin_rank.json")) {
        ranks_.push_back({.rank = record.getInt("rank"),
                          .needVp = record.getInt64("need_vp"),
                          .retirementBreederExp = record.getInt64("retirement_breeder_exp"),
                          .secondBonusCoin = record.getInt("second_bonus_coin"),
                          .maxLevelSize = record.getInt("max_level_size")});
    }
    // At least one row is needed, since applyLevelUp reads the last one.
    if (ranks_.empty())
        throw std::runtime_error("bramfin_rank.json is empty");
}

// A cap or size of 0 counts as not yet set. The cap comes first, because the size is looked up in
// the cap's rank row. The present growth type is then noted as announced, so that the next
// level-up is compared with it.
bool B::ensureLevelCap() {
    Transaction transaction;
    const bool lacksCap = getMaxLevel() == 0;
    if (lacksCap)
        resetMaxLevel();
    if (lacksCap || getMaxSize() == 0)
        updateMaxSize();
    announceGrowthType(growthTypeAt(getLevel()));
    return transaction.commit();
}

int B::calcLevel(std::uint64_t power) const {
    return RankTable::rankFor(ranks_, &BramfinRankRow::needVp, power);
}

BramfinRankRow B::findRankRow(int rank) const {
    return RankTable::findRow(ranks_, rank);
}

std::uint64_t B::getNeedPowerForRank(int rank) const {
    return static_cast<std::uint64_t>(findRankRow(rank).needVp.get());
}

std::uint64_t B::getPowerSpanOfCurrentLevel() const {
    const int level = getLevel();
    return getNeedPowerForRank(level + 1) - getNeedPowerForRank(level);
}

// Counts in levels from the present one. At level 4, extra power that reaches a quarter of the way
// through level 6 gives 6 - 4 + 0.25 = 2.25. A span of 0 between two ranks gives no fraction
// instead of a division by zero.
double B::getLevelProgressWith(std::uint64_t extraPower) const {
    const std::uint64_t power = getPower() + extraPower;
    const int level = calcLevel(power);
    const std::uint64_t start = getNeedPowerForRank(level);
    const std::uint64_t span = getNeedPowerForRank(level + 1) - start;
    const double fraction = span == 0 ? 0 : static_cast<double>(power - start) / static_cast<double>(span);
    return level - getLevel() + fraction;
}

std::string B::getPowerText() const {
    return NumberUtil::formatWithUnit(getPower());
}

int B::raiseMaxLevel() {
    return changeMaxLevel(+1);
}

int B::lowerMaxLevel() {
    return changeMaxLevel(-1);
}

/// The cap stays between 1 and the cap of the last breeder rank: a cap of 0 would leave the fish no size at all.
int B::changeMaxLevel(int step) {
    // std::clamp needs its bounds in order, so the last breeder rank must allow a cap of at least
    // 1.
    const int cap = std::clamp(getMaxLevel() + step, 1, E::getInstance()->getLastBramfinMaxRank());
    if (cap == getMaxLevel())
        return cap;
    Transaction transaction;
    setMaxLevel(cap);
    updateMaxSize();
    transaction.commit();
    // Read back instead of returning the wanted cap, since the commit may have failed and left the
    // old one.
    return getMaxLevel();
}

// Leaves the greatest size alone, so callers follow it with updateMaxSize.
bool B::resetMaxLevel() {
    Transaction transaction;
    setMaxLevel(E::getInstance()->getBramfinMaxRank());
    return transaction.commit();
}

bool B::updateMaxSize() {
    Transaction transaction;
    setMaxSize(findRankRow(getMaxLevel()).maxLevelSize);
    return transaction.commit();
}

// With a cap of 20, level 9 is Micro (0.45), level 10 is Mini (0.5) and level 15 is Normal (0.75).
// A cap of 0 is treated as 1 to avoid dividing by zero.
GrowthType B::growthTypeAt(int level) const {
    const float share = static_cast<float>(level) / static_cast<float>(std::max(getMaxLevel(), 1));
    if (share < kMiniFrom)
        return GrowthType::Micro;
    return share < kNormalFrom ? GrowthType::Mini : GrowthType::Normal;
}

// A granted size of 0 means there is none. Otherwise the lower-numbered type wins, so a grant can
// hold the type down but never lift it above what the level gives.
GrowthType B::getGrowthType() const {
    const GrowthType byLevel = growthTypeAt(getLevel());
    const int granted = getGrowthSizeForRandomEvent();
    return granted == 0 ? byLevel : std::min(byLevel, static_cast<GrowthType>(granted));
}

// The noted type holds only for the cache revision it was noted at. Under any other revision it is
// worked out again from the level.
GrowthType B::getAnnouncedGrowthType() {
    if (!announcedGrowthType_ || announcedRevision_ != getCacheRevision())
        announceGrowthType(growthTypeAt(getLevel()));
    return *announcedGrowthType_;
}

void B::announceGrowthType(GrowthType type) {
    announcedGrowthType_ = type;
    announcedRevision_ = getCacheRevision();
}

// Grows in a straight line from 80 percent at the start of Normal to the greatest size at the cap.
// With a cap of 20 and a greatest size of 120, level 15 gives 0.8, level 18 gives 0.6 * 40 + 80 =
// 104 percent, so 1.04, and level 20 gives 1.2. The start is rounded down and stays below the cap,
// so the divisor is at least 1.
float B::getDisplayScale() const {
    const int level = getLevel();
    if (growthTypeAt(level) != GrowthType::Normal)
        return 1.0F;
    const int cap = std::max(getMaxLevel(), 1);
    const int adultFrom = static_cast<int>(static_cast<float>(cap) * kNormalFrom);
    const float grown = static_cast<float>(level - adultFrom) / static_cast<float>(cap - adultFrom);
    return (grown * static_cast<float>(getMaxSize() - kYoungAdultSize) + kYoungAdultSize) / 100.0F;
}

// Looks ahead as if all pending power were applied at once, and writes nothing to the save.
bool B::willGrowthTypeChange() {
    const int levelAhead = calcLevel(getPower() + getPowerDiffForGageAnimation());
    return levelAhead != getLevel() && growthTypeAt(levelAhead) != getAnnouncedGrowthType();
}

// The gain joins the pending amount, not the power itself. With apply false nothing is stored, and
// the result tells what the gain would be with the bonus. At the greatest level, or when the
// commit fails, it is 0.
std::uint64_t B::addPower(std::uint64_t amount, PowerSource source, bool apply) {
    Transaction transaction;
    if (isLevelMax())
        return 0;
    const std::uint64_t gain = BonusManager::getInstance()->applyPowerBonus(amount, source);
    if (apply) {
        setPowerDiffForGageAnimation(fetchPowerDiffForGageAnimation() + gain);
        postAfterCommit(notif::kPowerChange, {{"num", std::to_string(gain)}});
    }
    return transaction.commit() ? gain : 0;
}

std::uint64_t B::takePowerDiff(std::uint64_t amount) {
    Transaction transaction;
    const std::uint64_t pending = fetchPowerDiffForGageAnimation();
    // Capped by what is pending, since the unsigned subtraction below would wrap. With 30 pending,
    // asking for 50 takes 30 and leaves 0.
    const std::uint64_t taken = std::min(pending, amount);
    setPowerDiffForGageAnimation(pending - taken);
    return transaction.commit() ? taken : 0;
}

// An amount of 0 stands for everything pending. One call climbs at most one level: with power 90,
// 50 pending and the next level at 100, applyLevelUp takes 10, sets the power to 100 and leaves 40
// for later calls. The result is true only if the growth type changed and the change was
// committed.
bool B::applyPowerToGage(std::uint64_t amount) {
    Transaction transaction;
    const std::uint64_t power = fetchPower();
    if (amount == 0)
        amount = fetchPowerDiffForGageAnimation();

    bool hasGrown = false;
    if (calcLevel(power + amount) == calcLevel(power)) {
        setPower(power + amount);
        takePowerDiff(amount);
    } else {
        hasGrown = applyLevelUp();
    }
    postAfterCommit(notif::kPowerApplyToGage);
    return transaction.commit() && hasGrown;
}

bool B::applyLevelUp() {
    Transaction transaction;
    const int level = getLevel() + 1;
    if (level > ranks_.back().rank)
        return false;

    // Both types are compared before the power changes, because getAnnouncedGrowthType may have to
    // work out the old type from the level as it still stands.
    const GrowthType type = growthTypeAt(level);
    const bool hasGrown = type != getAnnouncedGrowthType();
    // Must come before setPower: the pending amount pays just the gap to the new level, and that
    // gap would be 0 afterwards.
    takePowerDiff(getNeedPowerForRank(level) - getPower());
    setPower(getNeedPowerForRank(level));
    postAfterCommit(notif::kBramfinLevelUp);
    // Only lists the level as having a bonus to collect. The coins are paid by
    // receiveLevelupBonus.
    if (findRankRow(level).secondBonusCoin != 0) {
        addLevelupBonus(level);
        postAfterCommit(notif::kBramfinGetLevelupBonus, {{"level", level}});
    }
    if (level == getMaxLevel())
        postAfterCommit(notif::kBramfinLevelMax);
    if (hasGrown) {
        announceGrowthType(type);
        // The pattern enters the history only when the fish becomes Normal, as the && skips
        // discoverPattern for the other types.
        const bool isNew = type == GrowthType::Normal && discoverPattern();
        postAfterCommit(notif::kBramfinGrowthLevelUp, {{"type", static_cast<int>(type)}, {"is_new", isNew}});
    }
    return transaction.commit() && hasGrown;
}

// Opens no transaction of its own and relies on the one in applyLevelUp to keep reward, flags and
// history together. The pattern must be looked up before it is added, or it would never count as
// new.
bool B::discoverPattern() {
    PatternHistory history;
    const int patternId = getPatternId();
    const bool isNew = history.isNewPattern(patternId);
    if (isNew) {
        giveNewPatternDia();
        NewFlagManager::getInstance()->setFlag(newflag::kNotePatternItem(patternId));
        NewFlagManager::getInstance()->setFlag(newflag::kNotePattern);
    }
    history.addPattern(patternId);
    return isNew;
}

int B::giveNewPatternDia() {
    return E::getInstance()->addDia(OtherParameter::getInstance()->getNewPatternBonusDia().get(), false, true);
}

int B::getJumpHeight(double powerFactor) const {
    return getJumpHeightForPower(rill::saturate<std::uint64_t>(static_cast<double>(getPower()) * powerFactor));
}

// Interpolates between the points on either side. With points at power 100, height 10 and power
// 300, height 30, a power of 150 gives 10 + 20 * 0.25 = 15. Below the first point the line starts
// at zero, so 50 gives 5. From the last point on, the height stays level, and an empty curve gives
// 0.
int B::getJumpHeightForPower(std::uint64_t power) {
    const std::vector<JumpPoint> curve = loadJumpCurve();
    const auto high = std::ranges::upper_bound(curve, power, {}, &JumpPoint::power);
    const JumpPoint low = high == curve.begin() ? JumpPoint{} : *std::prev(high);
    if (high == curve.end())
        return low.height;
    const double fraction = static_cast<double>(power - low.power) / static_cast<double>(high->power - low.power);
    return static_cast<int>(low.height + (high->height - low.height) * fraction);
}

bool B::addLevelupBonus(int level) {
    Transaction transaction;
    std::vector<int> levels = getLevelupBonusList();
    levels.push_back(level);
    setLevelupBonusStr(joinIntList(levels));
    return transaction.commit();
}

bool B::removeLevelupBonus(int level) {
    Transaction transaction;
    std::vector<int> levels = getLevelupBonusList();
    // Drops every entry for the level, should it be listed more than once.
    std::erase(levels, level);
    setLevelupBonusStr(joinIntList(levels));
    return transaction.commit();
}

// Payment and removal from the list share a transaction, so that coins are not kept while the
// bonus stays listed, nor the bonus lost without its coins.
int B::receiveLevelupBonus(int level) {
    Transaction transaction;
    const int added = E::getInstance()->addCoin(findRankRow(level).secondBonusCoin, CoinSource::LevelUp, 0, true);
    removeLevelupBonus(level);
    return transaction.commit() ? added : 0;
}

// Turns 3 and 5 into "3,5", and an empty list into an empty string.
std::string B::joinIntList(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers)
        list += format(list.empty() ? "%d" : ",%d", number);
    return list;
}

std::vector<int> B::splitIntList(std::string_view list) {
    return parseIntList(list);
}

// Only a fish that reached the level cap or won the league adds to the ikesu bonus and is recorded
// as retired, while breeder experience is given for every type. The current fish's values are left
// for startNextGeneration to reset.
bool B::retire(RetirementType type) {
    Transaction transaction;
    if (type == RetirementType::LevelMax || type == RetirementType::LeagueVictory) {
        addIkesuBonus(OtherParameter::getInstance()->getRetireIkesuBonus().get());
        if (type == RetirementType::LevelMax)
            countAchievement(achievement::kRetiredAtLevelCap);
        RetireBramfinData().insertCurrentBramfin();
    }
    if (type == RetirementType::RandomEvent)
        countAchievement(achievement::kRetiredByEvent);
    E::getInstance()->addBreederExp(getRetirementBreederExp());
    return transaction.commit();
}

std::uint64_t B::getRetirementBreederExpForRank(int rank) const {
    return static_cast<std::uint64_t>(findRankRow(rank).retirementBreederExp.get());
}

int B::addIkesuBonus(int amount) {
    Transaction transaction;
    const int before = getIkesuBonus();
    OtherParameter& parameters = *OtherParameter::getInstance();
    int cap = parameters.getIkesuBonusMax().get();
    if (cap < 0) { // Read once more from the file.
        parameters.reload();
        cap = parameters.getIkesuBonusMax().get();
    }
    // Only what fits under the cap is added: with a cap of 100 and a total of 95, an amount of 10
    // adds 5. A total already above the cap gives a negative number here and is brought down to
    // it.
    const int added = std::min(amount, cap - before);
    // A negative total can only come from a save that has overflowed.
    setIkesuBonus(before + added < 0 ? cap : before + added);
    setIkesuBonusDiff(added);
    transaction.commit();
    return getIkesuBonus();
}

bool B::isIkesuBonusMax() const {
    return getIkesuBonus() >= OtherParameter::getInstance()->getIkesuBonusMax().get();
}

bool B::startNextGeneration() {
    Transaction transaction;
    // The pattern textures move once the new generation is saved: moved before a save that fails, they would leave
    // the fish that stays without its own.
    Transaction::afterCommit([] { GameDataDelegate::current().movePatternTexturesToPrevious(); });
    addInt(kGeneration.name, 1);
    resetForNewGeneration();
    return transaction.commit();
}

bool B::resetForNewGeneration() {
    Transaction transaction;
    // The old name is saved before the default overwrites it.
    setNamePrev(getName());
    setDefaultName();
    setPower(1);
    setPowerDiffForGageAnimation(0);
    for (const SaveKey<int> key :
         {kEatCount, kTrainingCount, kEventCount, kWinCount, kConauerLeagueId, kRetirementTypeForAccident})
        set(key, 0);
    setRetirementTypePrevious(getRetirementType());
    set(kReFishingCount, 0);
    // The size is read from the new cap's row, so the cap has to be reset first.
    resetMaxLevel();
    updateMaxSize();
    for (const SaveKey<int> key : {kLoseCount, kGrowthSizeForRandomEvent, kIsDrakkow})
        set(key, 0);

    E::getInstance()->addCompetitionPoint(1, true);
    FoodManager::getInstance()->refillFood();
    // Comes after the power and the cap are reset, since the type depends on both. Otherwise the
    // first level-up would be compared with the previous fish's type.
    announceGrowthType(growthTypeAt(getLevel()));
    CompetitionManager::getInstance()->resetToFirstCompetition();
    // The random events are not reloaded: a reload would free the event that the scene of a retiring fish may still
    // hold, and they need none, as they are chosen from all of them, by the state of the save, at each draw.
    return transaction.commit();
}

std::string B::getName() {
    if (getStoredName().empty()) {
        // Read again inside a transaction, lest a failed read cost the fish its name.
        Transaction transaction;
        // If this read fails, the transaction is doomed and no default name can be written over
        // the stored one.
        if (getStoredName().empty())
            setDefaultName();
        transaction.commit();
    }
    return getStoredName();
}

bool B::setDefaultName() {
    return saveName(text("bramfin_data_tollop_default_name", "トロップ"));
}

std::string B::getNameWithGenderMark() {
    return getName() + (getGender() == kMale ? text("common_male", "♂") : text("common_female", "♀"));
}

// A pattern whose group has no record gives an empty name.
std::string B::getPatternGroupName() const {
    const std::optional<MasterRecord> group = findPatternGroup(getPatternId());
    return group ? text(group->getString("name"), group->getString("name")) : "";
}

// A pattern whose group has no record counts as rarity 1.
int B::getPatternGroupRarity(int patternId) {
    const std::optional<MasterRecord> group = findPatternGroup(patternId);
    return group ? group->getInt("rarity") : 1;
}

} // namespace bramfin
