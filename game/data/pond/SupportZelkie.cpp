/*
 * Runs a support creature: its purchase and level-ups, its skill, and the timer that the skill
 * needs to recover. The type id selects skill and habitat from a fixed table, and the level
 * selects strength and price from the master lists. `useSkill` wraps `applySkill` and the restart
 * of the timer in one transaction, except that food is paid out and counted later by
 * `dropSkillFood`. Readiness is not stored; it is worked out from the last use, the shortened
 * period and the clock.
 */
#include "game/data/pond/SupportZelkie.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/master/Draws.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

#include <array>

namespace bramfin {
namespace {

using SkillKind = SupportZelkie::SkillKind;
using Habitat = SupportZelkie::Habitat;

// The defaults are what a type id outside the table gets: no skill, and a home on the shore.
struct Nature {
    SkillKind skill = SkillKind::None;
    Habitat habitat = Habitat::Shore;
};

/// By type id, from 1.
constexpr std::array<Nature, 13> kNatures{{
    {SkillKind::VpUp, Habitat::Shore},
    {SkillKind::TrainingPointRecover, Habitat::Water},
    {SkillKind::FoodDrop, Habitat::FixedSpot},
    {SkillKind::ItemDraw, Habitat::FixedSpot},
    {SkillKind::VpUp, Habitat::FixedSpot},
    {SkillKind::CoinGain, Habitat::Shore},
    {SkillKind::CompetitionPointRecover, Habitat::Shore},
    {SkillKind::SkillRecover, Habitat::Water},
    {SkillKind::ItemDraw, Habitat::Water},
    {SkillKind::TreasureCall, Habitat::Water},
    {SkillKind::CoinGain, Habitat::Shore},
    {SkillKind::VpUp, Habitat::Shore},
    {SkillKind::VpUpMode, Habitat::FixedSpot},
}};

/// The entry at a position counted from 1, or an empty one.
template <class List>
auto entryAt(const List& list, int position) {
    // Position 1 reads index 0. Position 0, which is the level before the first purchase, and
    // positions past the end give a value-initialised entry, so a number reads as 0.
    return position >= 1 && position <= std::ssize(list) ? list[static_cast<std::size_t>(position - 1)]
                                                         : typename List::value_type{};
}

std::vector<MaskedInt> masked(const std::vector<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

// Has to stay the position of the `VpUpMode` row in `kNatures`.
constexpr int kVpUpModeCreature = 13;

/// The power-up creature's texts tell the minute that its mode runs and the share that it adds.
std::string withVpUpTerms(const std::string& pattern, int typeId) {
    if (typeId != kVpUpModeCreature)
        return pattern;
    return replacePowerUpPerTag(replaceMinutesTag(pattern, 1), OtherParameter::getInstance()->getItemVpUpPer().get());
}

} // namespace

// The power-up terms are filled in here once, so `OtherParameter` must be ready by now, and a
// later change of its share does not reach these texts. Number placeholders stay in them until the
// text is used.
SupportZelkie::SupportZelkie(const MasterRecord& record)
    : Buyable("support_zelkies", Kind::Other, record.getInt("id"), record.getText("name"), {},
              record.getInt("shop_order_id")),
      itemName_(record.getText("item_name")),
      unlockPrice_(record.getInt("unlock_price")),
      bonusType_(record.getInt("bonus_type")),
      rewardCompetitionId_(record.getInt("reward_competition_id")),
      levelupParams_(masked(record.getIntList("levelup_params"))),
      levelupPrices_(masked(record.getIntList("levelup_prices"))),
      skillDesc_(withVpUpTerms(record.getText("skill_desc"), record.getInt("id"))),
      skillLevelupDesc_(record.getText("skill_levelup_desc")),
      skillUseText_(withVpUpTerms(record.getText("skill_use_text"), record.getInt("id"))),
      refreshTime_(record.getInt("refresh_time")),
      skillItemParams_(record.getString("skill_item_params")) {}

bool SupportZelkie::levelUp() {
    Transaction transaction;
    // Taken before the level-up, as only the step from unowned to owned adds the creature to the
    // manager's list.
    const bool wasOwned = isOwned();
    const bool levelled = Buyable::levelUp();
    // The random events that need a creature ask for its level when they are drawn, so their lists are not built
    // again: that would free the events that screens and callers hold.
    if (!wasOwned && levelled)
        Transaction::afterCommit([this] { SupportZelkieManager::getInstance()->addOwned(this); });
    return transaction.commit() && levelled;
}

// The entry at the current level pays for the next one. With prices 5 and 8, level 1 asks 5, level
// 2 asks 8 and level 3 asks 0.
int SupportZelkie::getPrice() const {
    return entryAt(levelupPrices_, getLevel());
}

bool SupportZelkie::canAfford() const {
    const E* player = E::getInstance();
    // At the top level the price is 0 and the candy test holds, so ask `isMaxLevel` before
    // offering a level-up.
    return isOwned() ? player->getCandy() >= getPrice() : player->getDiamond() >= unlockPrice_;
}

Habitat SupportZelkie::getHabitat() const {
    return entryAt(kNatures, getTypeId()).habitat;
}

SkillKind SupportZelkie::getSkillKind() const {
    return entryAt(kNatures, getTypeId()).skill;
}

int SupportZelkie::getCurrentSkillParam() const {
    return entryAt(levelupParams_, getLevel());
}

// For an unowned creature, level 0 plus 1 reads the first strength; at the top level the result is
// 0.
int SupportZelkie::getNextSkillParam() const {
    return entryAt(levelupParams_, getLevel() + 1);
}

std::string SupportZelkie::getSkillDesc() const {
    // Filled each time it is read, for an owned creature too: left as it stands, its number would read "%d".
    if (getSkillKind() != SkillKind::TrainingPointRecover && getSkillKind() != SkillKind::FoodDrop)
        return skillDesc_;
    // An unowned creature shows the strength that it would start with, since its current one is 0.
    return format(skillDesc_, isOwned() ? getCurrentSkillParam() : getNextSkillParam());
}

// The bonus shortens the period: 3600 seconds at a rate of 0.5 become 1800. The cast drops
// fractions.
int SupportZelkie::getRefreshSeconds() const {
    return static_cast<int>(refreshTime_ * BonusManager::getInstance()->getDownRate(BonusType::SkillInterval));
}

// Last used at 1000 with a period of 600, at 1200 there are 400 seconds left. At 1600 it gives 0,
// and one second later -1, the first value that `isSkillReady` accepts.
std::int64_t SupportZelkie::getSkillRemainingSeconds() const {
    return TimeData().getLastFeverTime(getTypeId()) + getRefreshSeconds() - WallClock::now();
}

float SupportZelkie::getSkillRecoveryRatio() const {
    const int period = getRefreshSeconds();
    // Keeps the division below from a period of 0.
    if (period <= 0)
        return 1;
    // With 400 of 600 seconds left this is about 0.33. Long after recovery the remainder is far
    // below 0 and the quotient above 1, hence the clamp.
    return std::clamp(static_cast<float>(period - getSkillRemainingSeconds()) / static_cast<float>(period), 0.0F, 1.0F);
}

// Units that are 0 are left out: 5400 seconds read as 1 hour and 30 minutes. A period of 0 gives
// an empty text, which the trimming leaves empty because `npos + 1` wraps to 0.
std::string SupportZelkie::getRefreshTimeText() const {
    const int period = getRefreshSeconds();
    std::string words;
    if (const int hours = period / 3600; hours > 0)
        words += format(text("support_zelkie_refresh_time_hour", "%d時間"), hours);
    if (const int minutes = period % 3600 / 60; minutes > 0)
        words += format(text("support_zelkie_refresh_time_min", "%d分"), minutes);
    if (const int seconds = period % 60; seconds > 0)
        words += format(text("support_zelkie_refresh_time_sec", "%d秒"), seconds);
    // A language that parts the units by spaces ends each with one, and a centred line would stand off its middle.
    return words.substr(0, words.find_last_not_of(' ') + 1);
}

bool SupportZelkie::markSkillUsed() {
    return TimeData().setLastFeverTime(WallClock::now(), getTypeId());
}

bool SupportZelkie::resetSkillTimer() {
    // A last use at 0 lies so far back that the remaining time turns negative.
    return TimeData().setLastFeverTime(0, getTypeId());
}

void SupportZelkie::countSkillUse() {
    markSkillUsed();
    countAchievement(achievement::kSkillsUsed);
}

// When the commit fails, the caller gets an empty message and `consumed` false, whatever
// `applySkill` had returned.
SupportZelkie::SkillResult SupportZelkie::useSkill() {
    Transaction transaction;
    SkillResult result = applySkill();
    // Food is counted in `dropSkillFood`; counting it here too would record one use twice.
    if (result.consumed && getSkillKind() != SkillKind::FoodDrop)
        countSkillUse();
    return transaction.commit() ? result : SkillResult{.message = {}, .consumed = false};
}

bool SupportZelkie::dropSkillFood() {
    Transaction transaction;
    FoodManager::getInstance()->addFoodsToPond(getCurrentSkillParam(), true);
    countSkillUse();
    return transaction.commit();
}

// Pays out the reward and builds the message, but leaves the timer to the caller. Results that do
// not set `consumed` count as a use.
SupportZelkie::SkillResult SupportZelkie::applySkill() {
    E* player = E::getInstance();
    const int strength = getCurrentSkillParam();
    switch (getSkillKind()) {
    case SkillKind::VpUp: {
        const auto power = static_cast<std::uint64_t>(player->getVpBaseForZelkieSkill() * strength);
        const std::uint64_t added = B::getInstance()->addPower(power, PowerSource::Skill, true);
        return {.message = format(skillUseText_, NumberUtil::formatWithUnit(added))};
    }
    case SkillKind::TrainingPointRecover: {
        // Capped at what is missing: with strength 10 and 7 points short of the maximum, 7 are
        // added and shown. At the maximum it adds 0 and the use still counts.
        const int points = std::min(strength, E::kMaxStamina - player->getStamina());
        player->addStamina(points, false, false);
        return {.message = format(skillUseText_, points), .amount = points};
    }
    // Adds no food yet; the amount tells how much `dropSkillFood` will bring at this level.
    case SkillKind::FoodDrop:
        return {.message = format(skillUseText_, strength), .amount = strength};
    case SkillKind::ItemDraw: {
        const DrawnItem drawn = drawSkillItem();
        return {.message = format(skillUseText_, drawn.name), .targetId = drawn.itemId, .amount = 1};
    }
    case SkillKind::CoinGain: {
        const auto coins = static_cast<int>(player->getCoinBaseForZelkieSkill() * strength);
        const int added = player->addCoin(coins, CoinSource::Skill, 0, true);
        return {.message = format(skillUseText_, NumberUtil::formatCoin(added)), .amount = added};
    }
    case SkillKind::CompetitionPointRecover:
        player->addCompetitionPoint(1, false);
        break;
    case SkillKind::SkillRecover:
        return recoverAnotherSkill();
    case SkillKind::TreasureCall:
        // Makes the wait in `HomeTreasureManager::isTreasureDue` count as over; the league
        // condition there still applies.
        TimeData().setLastHomeTreasureTime(0);
        break;
    case SkillKind::VpUpMode:
        ConsumableItemManager::getInstance()->startVpUpModeOneMinute();
        break;
    case SkillKind::None:
        break;
    }
    return {.message = skillUseText_};
}

// The two lists run in parallel, so the index drawn from the weights picks the item. "101:30,5:70"
// sets candy at weight 30 against item 5 at 70. With an empty table the id stays 0, and an id that
// finds no item leaves the name empty.
SupportZelkie::DrawnItem SupportZelkie::drawSkillItem() const {
    std::vector<int> itemIds;
    std::vector<int> weights;
    for (const std::vector<int>& pair : parseIntTuples(skillItemParams_, 2)) {
        itemIds.push_back(pair[0]);
        weights.push_back(pair[1]);
    }
    DrawnItem drawn;
    if (!itemIds.empty())
        drawn.itemId = itemIds[drawWeighted(weights)];
    // Tested before the item lookup, because this id stands for candy and not for an item.
    if (drawn.itemId == kCandyItemId) {
        E::getInstance()->addCandy(1);
        drawn.name = text("gage_for_zelcandy", "ゼルドロップ");
    } else if (ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(drawn.itemId)) {
        item->grant(1);
        drawn.name = item->getName();
    }
    return drawn;
}

SupportZelkie::SkillResult SupportZelkie::recoverAnotherSkill() {
    std::vector<SupportZelkie*> others = SupportZelkieManager::getInstance()->getPlacedCreatures();
    // This creature's own timer restarts only after `applySkill`, so it must be neither the target
    // nor the one aimed at.
    std::erase(others, this);
    std::vector<SupportZelkie*> resting = others;
    std::erase_if(resting, std::mem_fn(&SupportZelkie::isSkillReady));

    if (resting.empty()) {
        // The pond still shows the attempt, so it needs someone to aim at.
        const int targetId = others.empty() ? 0 : others[dice::index(others.size())]->getTypeId();
        // Not consumed, so `useSkill` neither restarts the timer nor counts the attempt. The
        // target is 0 when no other creature is placed.
        return {.message = skillUseText_, .targetId = targetId, .consumed = false};
    }

    SupportZelkie* target = resting[dice::index(resting.size())];
    target->resetSkillTimer();
    // The flag lives in memory, where a rollback would not take it back, so it waits until the
    // reset timer is saved.
    Transaction::afterCommit([target] { target->setFlag(true); });
    return {.message = format(skillUseText_, target->getName()), .targetId = target->getTypeId()};
}

} // namespace bramfin
