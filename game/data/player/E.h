#pragma once

#include "game/data/database/Masked.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/Bonus.h"
#include "game/data/player/PlayerRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bramfin {

/// A record of breeder_rank.json.
struct BreederRankRow {
    MaskedInt rank;
    /// The total exp at which the rank begins.
    MaskedInt64 needExp;
    /// The food and the training that come on sale at this rank, or 0.
    MaskedInt newFoods;
    MaskedInt newTrainings;
    /// The level cap of a fish caught at this rank.
    MaskedInt bramfinMaxRank;
};

/// The player: breeder rank, wallet, and the points that come back with time.
///
/// Each operation that writes is one transaction and posts its events once that is saved; a bool result says
/// whether it was. Spending has no floor, so the caller checks the balance first.
class E : public PlayerRecord {
public:
    static constexpr MaskedInt kMaxCoin = 1'999'999'999;
    static constexpr MaskedInt kMaxCandy = 1'999'999'999;
    static constexpr int kMaxStamina = 3;
    static constexpr int kMaxCompetitionPoint = 1;
    static constexpr int kStaminaRecoverSeconds = 1800;
    static constexpr int kCompetitionPointRecoverSeconds = 5400;
    static constexpr MaskedInt kDiaMachineYield = 100;
    static constexpr MaskedInt kDiaMachineSeconds = 79200;

    static E* getInstance();

    // Breeder rank. A rank outside the table stands for the nearest one in it.

    int calcBreederRank(std::uint64_t exp) const;
    int getBreederRank() const { return calcBreederRank(getExp()); }
    BreederRankRow findBreederRankRow(int rank) const;
    /// The same lookup, for the fish's level cap.
    BreederRankRow findBreederRankRowFull(int rank) const { return findBreederRankRow(rank); }
    bool isLastBreederRank(int rank) const { return rank == ranks_.back().rank; }
    bool isBreederRankMax() const { return isLastBreederRank(getBreederRank()); }
    bool isRankBelow(int rank, std::uint64_t exp) const { return rank < calcBreederRank(exp); }
    std::uint64_t getNeedExpForRank(int rank) const;
    std::uint64_t getExpInRankFor(std::uint64_t exp) const { return exp - getNeedExpForRank(calcBreederRank(exp)); }
    std::uint64_t getExpInCurrentRank() const { return getExpInRankFor(getExp()); }

    /// The exp from a rank to the next; 0 for the last.
    std::uint64_t getExpSpanOfRank(int rank) const { return getNeedExpForRank(rank + 1) - getNeedExpForRank(rank); }
    std::uint64_t getExpSpanOfCurrentRank() const { return getExpSpanOfRank(getBreederRank()); }

    int getBramfinMaxRankForBreederRank(int rank) const { return findBreederRankRowFull(rank).bramfinMaxRank; }
    int getBramfinMaxRank() const { return getBramfinMaxRankForBreederRank(getBreederRank()); }
    int getLastBramfinMaxRank() const { return ranks_.back().bramfinMaxRank; }

    /// Scales the exp by its bonus and leaves it pending, for the rank gauge or at the last rank for the candy gauge.
    bool addBreederExp(std::uint64_t amount);

    /// Applies pending exp up to the start of the next rank, with that rank's rewards. True when the rank rose.
    bool applyExpToGage();
    void applyAllExpToGage();

    // Wallet.

    /// Gives the coins really added, after the bonus and the cap. `optionNum` only travels in the event.
    int addCoin(int amount, CoinSource source, int optionNum, bool addToTotal);
    int calcAddableCoin(int amount, CoinSource source) const;
    bool useCoin(int amount);

    /// Gives the new balance, or 0 when nothing was added. Of the two events only the first asked for is posted.
    int addDia(int amount, bool notifyIncrease, bool notifyChange);

    /// Bought dia is spent first.
    bool useDia(int amount);

    /// Marks dia as bought; addDia credits it.
    bool addDiaIap(int amount) { return addInt(kDiaIap.name, amount); }
    bool clearDia();

    bool addCandy(int amount) { return addCapped(kCandy, amount, kMaxCandy); }
    bool useCandy(int amount);
    bool addTicket(int amount) { return addCapped(kTicket, amount, kHoldingCap); }
    bool useTicket(int amount) { return addInt(kTicket.name, -amount); }
    bool clearTicket() { return setTicket(0); }

    // Training points and the competition point. Times are in seconds.

    bool useStamina();

    /// With `shiftUsedTime` each point added takes up one period of the wait.
    bool addStamina(int amount, bool shiftUsedTime, bool notify);
    void recoverStaminaByTime();
    int getStaminaRecoverRemaining() const;
    static int getStaminaRecoverSeconds() { return kStaminaRecoverSeconds; }

    bool useCompetitionPoint();
    bool addCompetitionPoint(int amount, bool notify);
    void recoverCompetitionPointByTime();
    int getCompetitionPointRecoverRemaining() const;

    // The yardsticks of rewards at the current rank, from base_data.json.

    double getBaseDataValue(const std::string& column) const;
    double getVpBase() const { return getBaseDataValue("vp_base"); }
    double getCoinBase() const { return getBaseDataValue("coin_base"); }
    double getVpBaseForZelkieSkill() const { return getBaseDataValue("vp_base_for_zelkie_skill"); }
    double getCoinBaseForZelkieSkill() const { return getBaseDataValue("coin_base_for_zelkie_skill"); }

    // The dia machine.

    bool hasDiaMachine() const { return getHasDiaMachine() == 1; }
    bool unlockDiaMachine();
    int getDiaMachineRemaining() const;
    bool isDiaMachineReady() const { return hasDiaMachine() && getDiaMachineRemaining() == 0; }
    bool receiveDiaMachineDia();

    /// The stage number in the names of the pond's images.
    static int getHomeStage() { return 1; }

private:
    E();
    ~E() = default;

    void loadBreederRankTable();
    void onBreederRankUp();
    void dropOutdatedBaseData() const;
    bool addCapped(SaveKey<int> key, int amount, int cap);
    bool spend(SaveKey<int> key, int amount, const char* event);

    std::vector<BreederRankRow> ranks_;
    /// The base data of the current rank by column, filed under the column's digest, until the next rank-up.
    mutable std::map<std::string, double> baseData_;
    mutable unsigned baseDataRevision_ = 0;
};

} // namespace bramfin
