#pragma once

namespace bramfin {

/// What a decoration's or a fish's bonus acts on. The numbers are the ids of bonus_type.json.
enum class BonusType {
    None = 0,
    AllPower = 1,
    AllCoins = 2,
    EventPower = 3,
    EventCoins = 4,
    MatchCoins = 5,
    FoodPower = 6,
    TrainingPower = 7,
    RarePatternChance = 8,
    PlainPatternChance = 9,
    SkillPower = 10,
    SkillInterval = 11,
    TreasureCoins = 12,
    BreederExp = 13,
    FoodCapacity = 14,
    TrainingEventChance = 15,
    MatchEventChance = 16,
    LevelUpCoins = 17,
};

/// Where coins come from, which decides the bonuses that scale them.
enum class CoinSource { RandomEvent = 0, Match = 1, LevelUp = 2, Unscaled = 3, Treasure = 4, Skill = 5 };

/// The same for power.
enum class PowerSource { RandomEvent = 0, Training = 1, Food = 2, Skill = 3, Other = 4 };

} // namespace bramfin
