#pragma once

#include "game/data/database/Masked.h"
#include "game/data/fish/GrowthType.h"

#include <cstdint>
#include <string>

namespace bramfin {

class MasterRecord;

/// One match of a league. Ids run on from one match to the next, through all leagues.
class Competition {
public:
    enum class EnemyType {
        Ordinary = 0,
        Master = 1,  ///< Beating this one wins the league.
        Special = 2, ///< Announced like a master, but the league goes on.
    };

    explicit Competition(const MasterRecord& record);

    int getId() const { return id_; }
    int getLeagueId() const { return leagueId_; }
    bool isExtraLeague() const;

    /// These four are for the first win only; 0 is none.
    int getRewardDia() const { return rewardDia_; }
    int getRewardCandy() const { return rewardCandy_; }
    int getRewardSupportZelkie() const { return rewardSupportZelkie_; }
    int getRewardDecoId() const { return rewardDecoId_; }

    int getVictoryBonusCoin() const { return victoryBonusCoin_; }
    int getLoserBonus() const { return loserBonus_; }
    std::uint64_t getBreederExpWin() const { return static_cast<std::uint64_t>(breederExpWin_.get()); }

    EnemyType getEnemyType() const { return static_cast<EnemyType>(enemyType_.get()); }
    bool isBossMatch() const { return getEnemyType() == EnemyType::Master; }
    int getNameId() const { return nameId_; }
    std::uint64_t getEnemyEstimatedVp() const { return static_cast<std::uint64_t>(enemyEstimatedVp_.get()); }
    int getEnemyPatternId() const { return enemyPatternId_; }
    GrowthType getEnemyGrowthType() const { return static_cast<GrowthType>(enemyGrowthType_.get()); }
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
    bool markEntered() const;
    bool markWon() const;

private:
    int id_;
    int leagueId_;
    int nameId_;
    MaskedInt rewardDia_;
    MaskedInt rewardCandy_;
    MaskedInt rewardSupportZelkie_;
    MaskedInt rewardDecoId_;
    MaskedInt victoryBonusCoin_;
    MaskedInt loserBonus_;
    MaskedInt64 breederExpWin_;
    MaskedInt64 enemyEstimatedVp_;
    MaskedInt enemyType_;
    MaskedInt enemyPatternId_;
    MaskedInt enemyGrowthType_;
};

} // namespace bramfin
