/*
 * Holds one row of the match table and works out what the row does not say: the match's place in
 * its league, its display names, its opponent's height and gender, and whether the player has got
 * this far. The row's values are set once, in the constructor. Progress lives in B instead, as the
 * furthest match entered and won, with separate keys for normal and extra leagues.
 */
#include "game/data/league/Competition.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"

namespace bramfin {
namespace {

/// The normal and the extra leagues each keep their own furthest match.
SaveKey<int> furthestEntered(const Competition& match) {
    return match.isExtraLeague() ? B::kMaxExtraLeagueCompetitionId : B::kMaxCompetitionId;
}

SaveKey<int> furthestWon(const Competition& match) {
    return match.isExtraLeague() ? B::kMaxExtraLeagueCompetitionWinId : B::kMaxCompetitionWinId;
}

} // namespace

Competition::Competition(const MasterRecord& record)
    : id_(record.getInt("id")),
      leagueId_(record.getInt("league_id")),
      rewardDia_(record.getInt("reward_dia")),
      rewardCandy_(record.getInt("reward_candy")),
      rewardSupportZelkie_(record.getInt("reward_support_zelkie")),
      rewardDecoId_(record.getInt("reward_deco_id")),
      victoryBonusCoin_(record.getInt("victory_bonus_coin")),
      // The power and the experience are read at full width: past 32 bits they would otherwise wrap.
      enemyEstimatedVp_(record.getInt64("enemy_estimated_vp")),
      nameId_(record.getInt("name_id")),
      loserBonus_(record.getInt("loser_bonus")),
      breederExpWin_(record.getInt64("breeder_exp_win")),
      enemyType_(record.getInt("enemy_type")),
      enemyPatternId_(record.getInt("enemy_pattern_id")),
      enemyGrowthType_(record.getInt("enemy_growth_type")) {}

bool Competition::isExtraLeague() const {
    return League::isExtraLeagueId(leagueId_);
}

int Competition::getOpponentGender() const {
    return CompetitionManager::getInstance()->getOpponentGender(nameId_);
}

int Competition::getOpponentJumpHeight() const {
    return B::getJumpHeightForPower(getEnemyEstimatedVp());
}

int Competition::getMatchNumber() const {
    const std::vector<Competition*> matches = CompetitionManager::getInstance()->getLeagueCompetitions();
    // The offset counts from 0, so the third match has offset 2 and gets number 3. The list is
    // that of the current league, whatever league this match belongs to.
    return static_cast<int>(std::ranges::find(matches, id_, &Competition::getId) - matches.begin()) + 1;
}

std::string Competition::getRankName() const {
    return format(text("competition_rank_name", "%d回戦"), getMatchNumber());
}

std::string Competition::getDisplayName() const {
    const League* league = LeagueManager::getInstance()->getLeague(leagueId_);
    // An unknown league leaves the name empty, and the rest of the text is still built.
    std::string leagueName = league ? league->getDisplayName() : "";

    // In these languages nothing else would stand between the league's number and the match's.
    const Language language = LanguageUtils::getLanguageType();
    // With the default pattern this gives "エクストラリーグ2 - 3回戦" instead of "エクストラリーグ2 3回戦".
    if (isExtraLeague() && (language == Language::Japanese || language == Language::Korean))
        leagueName += " -";

    const std::string pattern = text("competition_name", "[[league_name]] [[competition_num]]回戦");
    return replaceCompetitionNumTag(replaceLeagueNameTag(pattern, leagueName), getMatchNumber());
}

bool Competition::wasEverEntered() const {
    // One number answers for all matches, since ids rise along the way: with 12 as the furthest, 5
    // and 12 count as entered and 13 does not.
    return B::getInstance()->get(furthestEntered(*this)) >= id_;
}

bool Competition::wasEverWon() const {
    return B::getInstance()->get(furthestWon(*this)) >= id_;
}

bool Competition::markEntered() const {
    // For a match already reached, this returns true without writing. Entering match 5 again after
    // match 12 therefore does not pull the record back to 5.
    return wasEverEntered() || B::getInstance()->set(furthestEntered(*this), id_);
}

bool Competition::markWon() const {
    // Unlike markEntered, this writes without comparing, so it belongs to a first win;
    // applyMatchResult calls it only then.
    return B::getInstance()->set(furthestWon(*this), id_);
}

} // namespace bramfin
