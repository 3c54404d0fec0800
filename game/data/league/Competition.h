#pragma once

#include "game/data/database/Masked.h"
#include "game/data/fish/GrowthType.h"

#include <cstdint>
#include <string>

namespace bramfin {

class MasterRecord;

/// One match of a league. Ids run on from one match to the next, through all leagues.
class Competition final {
public:
    enum class EnemyType {
        Ordinary = 0,
        Master = 1,  ///< Beating this one wins the league.
        Special = 2, ///< Announced like a master, but the league goes on.
    };

    explicit Competition(const MasterRecord& record);

    // The fields of the row, in the order of their table.
    virtual int getId() const { return id_; }
    virtual int getLeagueId() const { return leagueId_; }
    /// These four are for the first win only; 0 is none.
    virtual int getRewardDia() const { return rewardDia_; }
    virtual int getRewardCandy() const { return rewardCandy_; }
    virtual int getRewardSupportZelkie() const { return rewardSupportZelkie_; }
    virtual int getRewardDecoId() const { return rewardDecoId_; }
    virtual int getVictoryBonusCoin() const { return victoryBonusCoin_; }
    virtual std::uint64_t getEnemyEstimatedVp() const { return static_cast<std::uint64_t>(enemyEstimatedVp_.get()); }
    virtual int getNameId() const { return nameId_; }
    virtual int getLoserBonus() const { return loserBonus_; }
    virtual std::uint64_t getBreederExpWin() const { return static_cast<std::uint64_t>(breederExpWin_.get()); }
    virtual EnemyType getEnemyType() const { return static_cast<EnemyType>(enemyType_.get()); }
    virtual int getEnemyPatternId() const { return enemyPatternId_; }
    virtual GrowthType getEnemyGrowthType() const { return static_cast<GrowthType>(enemyGrowthType_.get()); }

    bool isExtraLeague() const;
    bool isBossMatch() const { return getEnemyType() == EnemyType::Master; }
    int getOpponentGender() const;

    /// In centimetres.
    int getOpponentJumpHeight() const;

    /// The place in the current league, from 1; one past its last match for a match of another league.
    int getMatchNumber() const;

    /// "Round 3", and the same with the league's name.
    std::string getRankName() const;
    std::string getDisplayName() const;

    /// Whether any of the player's fish has got this far.
    bool wasEverEntered() const;
    bool wasEverWon() const;
    /// Raises the furthest entered match to this one.
    bool markEntered() const;
    /// Makes this the furthest won match.
    bool markWon() const;

private:
    // In the order of the getters.
    int id_;
    int leagueId_;
    MaskedInt rewardDia_;
    MaskedInt rewardCandy_;
    MaskedInt rewardSupportZelkie_;
    MaskedInt rewardDecoId_;
    MaskedInt victoryBonusCoin_;
    MaskedInt64 enemyEstimatedVp_;
    int nameId_;
    MaskedInt loserBonus_;
    MaskedInt64 breederExpWin_;
    MaskedInt enemyType_;
    MaskedInt enemyPatternId_;
    MaskedInt enemyGrowthType_;
};

} // namespace bramfin
