/*
 * Turns the bonuses of the owned decorations and of the fish into factors, and applies them to
 * coins, exp and power. Coins and power first map their source to a bonus type of its own, then
 * multiply the general rate by that type's rate. Up rates and sums are worked out on first use and
 * kept by type. They stay until clearCache is called or the save's cache revision moves, so code
 * that changes a bonus within the same save has to clear them.
 */
#include "game/data/player/BonusManager.h"

#include "engine/io/MD5.h"
#include "engine/math/Scalar.h"
#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/pond/DecoManager.h"

#include <algorithm>

namespace bramfin {
namespace {

// Bonuses are held as whole percents: 25 becomes a share of 0.25.
constexpr double kPercent = 100.0;

BonusManager* instance = nullptr;

// The fish has one bonus type at a time. For the other types this gives 0, which leaves a rate or
// a sum as it was.
int fishBonus(BonusType type) {
    const B* fish = B::getInstance();
    return fish->getIndivisualBonusType() == static_cast<int>(type) ? fish->getIndivisualBonusNum() : 0;
}

/// The sizes of the owned decorations' bonuses of a type, whether they are placed or not.
std::vector<int> decorationBonuses(BonusType type) {
    std::vector<int> bonuses;
    for (const Deco* deco : DecoManager::getInstance()->getOwnedDecos()) {
        if (deco->getBonusType() == static_cast<int>(type))
            bonuses.push_back(deco->getBonusNum());
    }
    return bonuses;
}

// Shares are added, not compounded: decorations of 10 and 20 give 0.3, and no decoration gives 0.
double decorationShare(BonusType type) {
    double share = 0;
    for (const int percent : decorationBonuses(type))
        share += percent / kPercent;
    return share;
}

// Unscaled and Skill have no bonus of their own and end in None, whose rate is 1.
BonusType bonusOf(CoinSource source) {
    switch (source) {
    case CoinSource::RandomEvent:
        return BonusType::EventCoins;
    case CoinSource::Match:
        return BonusType::MatchCoins;
    case CoinSource::LevelUp:
        return BonusType::LevelUpCoins;
    case CoinSource::Treasure:
        return BonusType::TreasureCoins;
    default:
        return BonusType::None;
    }
}

// Other ends in None, so that only the AllPower rate acts on it.
BonusType bonusOf(PowerSource source) {
    switch (source) {
    case PowerSource::RandomEvent:
        return BonusType::EventPower;
    case PowerSource::Training:
        return BonusType::TrainingPower;
    case PowerSource::Food:
        return BonusType::FoodPower;
    case PowerSource::Skill:
        return BonusType::SkillPower;
    default:
        return BonusType::None;
    }
}

} // namespace

BonusManager* BonusManager::getInstance() {
    if (!instance) {
        instance = new BonusManager;
        instance->loadBonusTypes();
    }
    return instance;
}

BonusManager::~BonusManager() {
    // Without this, getInstance would go on returning the deleted object; now the next call builds
    // a new one and reads the types again.
    instance = nullptr;
}

void BonusManager::loadBonusTypes() {
    // A reload has to replace the records, not append to them.
    types_.clear();
    for (const MasterRecord& record : MasterRecord::load("bonus_type.json"))
        types_.push_back({record.getInt("id"), record.getText("name"), record.getBool("up_or_down")});
}

BonusTypeRecord BonusManager::getBonusType(int id) const {
    const auto found = std::ranges::find(types_, id, &BonusTypeRecord::id);
    return found != types_.end() ? *found : BonusTypeRecord{};
}

double BonusManager::getDecorationUpRate(BonusType type) const {
    return 1.0 + decorationShare(type);
}

// With decorations of 10 and 20 this is 0.7. There is no floor: shares that add up to 100 percent
// give 0.
double BonusManager::getDecorationDownRate(BonusType type) const {
    return 1.0 - decorationShare(type);
}

// Decorations of 10 and 20 and a fish bonus of 50 give 1.3 * 1.5 = 1.95.
double BonusManager::getUpRate(BonusType type) {
    if (type == BonusType::None)
        return 1.0;
    // This has to come before the lookup, or a rate from the earlier save could be returned.
    dropOutdatedCache();
    const std::string key = makeCacheKey(type);
    if (!upRates_.contains(key))
        upRates_.emplace(key, getDecorationUpRate(type) * (1.0 + fishBonus(type) / kPercent));
    return upRates_.at(key);
}

// Worked out afresh at each call, so clearCache has no bearing on it. Decorations of 30 and a fish
// bonus of 50 give 0.7 * 0.5 = 0.35.
double BonusManager::getDownRate(BonusType type) const {
    return getDecorationDownRate(type) * (1.0 - fishBonus(type) / kPercent);
}

// Decorations of 2 and 3 and a fish bonus of 1 give 1 + 1 + 5 = 7. The numbers are used as they
// are, not as percents.
int BonusManager::getBonusNum(BonusType type) {
    dropOutdatedCache();
    const std::string key = makeCacheKey(type);
    if (!bonusNums_.contains(key)) {
        int sum = 1 + fishBonus(type);
        for (const int bonus : decorationBonuses(type))
            sum += bonus;
        bonusNums_.emplace(key, sum);
    }
    return bonusNums_.at(key);
}

// The results are truncated, so the order of the factors below can decide the last digit.

int BonusManager::applyCoinBonus(int amount, CoinSource source) {
    // Leaves before the AllCoins rate too, unlike Skill coins, which still get that one.
    if (source == CoinSource::Unscaled)
        return amount;
    // Rates of 1.5 and 1.25 on 101 coins give 189.375, so 189.
    return rill::saturate<int>(getUpRate(BonusType::AllCoins) * getUpRate(bonusOf(source)) * amount);
}

std::uint64_t BonusManager::applyExpBonus(std::uint64_t amount) {
    return rill::saturate<std::uint64_t>(static_cast<double>(amount) * getUpRate(BonusType::BreederExp));
}

std::uint64_t BonusManager::applyPowerBonus(std::uint64_t amount, PowerSource source) {
    double rate = getUpRate(BonusType::AllPower) * getUpRate(bonusOf(source));
    // The item's multiplier is asked for at each call and stays out of the kept rates, so it
    // starts and ends without clearCache.
    if (auto* items = ConsumableItemManager::getInstance(); items->isVpUpMode())
        rate *= items->getVpUpMultiplier();
    const double pondSpirit = 1.0 + B::getInstance()->getIkesuBonus() / kPercent;
    return rill::saturate<std::uint64_t>(rate * pondSpirit * static_cast<double>(amount));
}

void BonusManager::clearCache() {
    upRates_.clear();
    bonusNums_.clear();
}

// Rates and sums of a type share this key, so they need separate maps.
std::string BonusManager::makeCacheKey(BonusType type) {
    return rill::MD5::digestHex(format("bonusCacheKey_%d", static_cast<int>(type)));
}

// A save that was replaced, by a restore or a new game, brings other decorations and another fish; and a value worked
// out from a failed read must not be kept.
void BonusManager::dropOutdatedCache() {
    if (revision_ != SQLiteBase::getCacheRevision())
        clearCache();
    // Noted before the caller works out its value: if the revision moves during that work, the
    // next call drops the result.
    revision_ = SQLiteBase::getCacheRevision();
}

} // namespace bramfin
