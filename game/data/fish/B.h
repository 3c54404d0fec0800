#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/Masked.h"
#include "game/data/fish/FishRecord.h"
#include "game/data/fish/GrowthType.h"
#include "game/data/player/Bonus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// A record of bramfin_rank.json.
struct BramfinRankRow {
    MaskedInt rank;
    /// The power at which the level begins.
    MaskedInt64 needVp;
    MaskedInt64 retirementBreederExp;
    /// The coins for reaching the level, or 0.
    MaskedInt secondBonusCoin;
    /// The size in percent of a fish whose cap is this level.
    MaskedInt maxLevelSize;
};

/// The current fish and the rules of its growth.
///
/// Power is first gained as pending power; the pond's gauge then moves it into the power, one level at a time. Each
/// operation that writes is one transaction and posts its events once that is saved.
class B : public FishRecord {
public:
    using GrowthType = bramfin::GrowthType;

    static B* getInstance();

    /// Gives a fish that has none its level cap and size. Called whenever a save is taken into use, not only at the
    /// first use of the record, so that a new or restored save gets them too.
    bool ensureLevelCap();

    // Levels. A rank outside the table stands for the nearest one in it.

    int calcLevel(std::uint64_t power) const;
    int getLevel() const { return calcLevel(getPower()); }
    bool isLevelMax() const { return getLevel() >= getMaxLevel(); }
    BramfinRankRow findRankRow(int rank) const;
    std::uint64_t getNeedPowerForRank(int rank) const;
    std::uint64_t getLastNeedPower() const { return getNeedPowerForRank(ranks_.back().rank); }
    std::uint64_t getPowerInCurrentLevel() const { return getPower() - getNeedPowerForRank(getLevel()); }

    /// The power from this level to the next; 0 at the table's last.
    std::uint64_t getPowerSpanOfCurrentLevel() const;

    /// The levels that more power would gain, plus the fraction reached of the level it ends in. The table's last
    /// level has no fraction.
    double getLevelProgressWith(std::uint64_t extraPower) const;

    std::string getPowerText() const;

    /// These give the resulting cap, which stays between 1 and the cap of the last breeder rank.
    int raiseMaxLevel();
    int lowerMaxLevel();

    /// Takes the cap of the current breeder rank, and leaves the size as it is.
    bool resetMaxLevel();
    bool updateMaxSize();

    // Size.

    GrowthType getGrowthType() const;
    float getDisplayScale() const;

    /// Whether the pending power reaches a level of another growth type.
    bool willGrowthTypeChange();

    // Power.

    /// Gives the amount as its bonuses scale it, or 0 at the level cap. With `apply` that is added to the pending
    /// power, and a failure to save it gives 0.
    std::uint64_t addPower(std::uint64_t amount, PowerSource source, bool apply);

    /// Takes up to `amount` off the pending power, and gives what was taken.
    std::uint64_t takePowerDiff(std::uint64_t amount);

    /// Moves pending power (all of it for 0) into the power, but no further than the start of the next level. True
    /// when the growth type changed.
    bool applyPowerToGage(std::uint64_t amount);

    /// Moves the power to the start of the next level. A fish that thereby grows up shows its pattern, which is
    /// recorded. True when the growth type changed.
    bool applyLevelUp();

    /// Heights are in centimetres.
    int getJumpHeight(double powerFactor) const;
    static int getJumpHeightForPower(std::uint64_t power);

    // Coins for new levels, which wait until the player collects them.

    std::vector<int> getLevelupBonusList() const { return splitIntList(getLevelupBonusStr()); }
    bool addLevelupBonus(int level);
    bool removeLevelupBonus(int level);

    /// Gives the coins really added.
    int receiveLevelupBonus(int level);

    static std::string joinIntList(const std::vector<int>& numbers);
    static std::vector<int> splitIntList(std::string_view list);

    // The end of a career.

    /// Grants what the retirement earns. Storing the type is left to the caller.
    bool retire(RetirementType type);
    std::uint64_t getRetirementBreederExp() const { return getRetirementBreederExpForRank(getLevel()); }
    std::uint64_t getRetirementBreederExpForRank(int rank) const;

    /// Raises the pond spirit, up to its cap, and gives its new value.
    int addIkesuBonus(int amount);
    bool isIkesuBonusMax() const;

    bool startNextGeneration();
    /// The same for a caller that hands over its sender, which is not needed.
    bool startNextGeneration(rill::Ref* /*sender*/) { return startNextGeneration(); }

    /// Clears what belongs to one career, and refills the pond and the competition point.
    bool resetForNewGeneration();

    // Name and pattern.

    /// A fish with no name is given the default one.
    std::string getName();
    bool setDefaultName();
    std::string getNameWithGenderMark();

    std::string getPatternGroupName() const;

    /// 1 for a common pattern, up to 3.
    static int getPatternGroupRarity(int patternId);

    /// Gives the new balance.
    int giveNewPatternDia();

private:
    B();
    ~B() = default;

    void loadRankTable();
    GrowthType growthTypeAt(int level) const;
    GrowthType getAnnouncedGrowthType();
    void announceGrowthType(GrowthType type);
    int changeMaxLevel(int step);
    bool discoverPattern();

    std::vector<BramfinRankRow> ranks_;

    /// The growth type that was last announced, and the revision of the save that it belongs to. It goes by level
    /// alone, so that a fish which an event made big early still has its pattern recorded when it grows up.
    std::optional<GrowthType> announcedGrowthType_;
    unsigned announcedRevision_ = 0;
};

} // namespace bramfin
