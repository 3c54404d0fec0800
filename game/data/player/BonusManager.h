#pragma once

#include "engine/scene/Node.h"
#include "game/data/player/Bonus.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bramfin {

/// A record of bonus_type.json.
struct BonusTypeRecord {
    int id = 0;
    std::string name;
    /// True for a bonus that raises a value, false for one that lowers it.
    bool upOrDown = true;
};

/// Turns the bonuses of the owned decorations and of the current fish into factors. Decorations add up; the fish's
/// bonus multiplies their sum.
class BonusManager : public rill::Node {
public:
    static BonusManager* getInstance();
    ~BonusManager() override;

    /// Reads bonus_type.json in place of what was read before. The remembered rates stay.
    void loadBonusTypes();
    /// The same, as after a change of language.
    void reload() { loadBonusTypes(); }

    virtual std::vector<BonusTypeRecord> getBonusTypes() const { return types_; }

    /// An id that the file lacks gives an empty record.
    BonusTypeRecord getBonusType(int id) const;
    BonusTypeRecord getBonusType(BonusType type) const { return getBonusType(static_cast<int>(type)); }

    double getDecorationUpRate(BonusType type) const;
    double getDecorationDownRate(BonusType type) const;
    double getUpRate(BonusType type);
    double getDownRate(BonusType type) const;

    /// The sum of a bonus that adds instead of scaling. It starts at 1.
    int getBonusNum(BonusType type);

    int applyCoinBonus(int amount, CoinSource source);
    std::uint64_t applyExpBonus(std::uint64_t amount);

    /// Takes in the power-up item and the pond spirit too.
    std::uint64_t applyPowerBonus(std::uint64_t amount, PowerSource source);

    /// Up rates and sums are remembered: call this when a decoration is bought or the fish's bonus changes.
    void clearCache();

    /// Remembered values are filed under a digest of the type, as the save's are.
    static std::string makeCacheKey(BonusType type);

private:
    BonusManager() = default;

    void dropOutdatedCache();

    std::vector<BonusTypeRecord> types_;
    std::map<std::string, double> upRates_;
    std::map<std::string, int> bonusNums_;
    unsigned revision_ = 0;
};

} // namespace bramfin
