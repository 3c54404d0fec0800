/*
 * Takes the player's fish through its matches, finding the current one by the id saved in B.
 * startCompetition draws a supporter and passes it to enterCompetition, which spends the point and
 * records the match; afterwards applyMatchResult or applyLoseReward books the outcome. Moving on
 * to the next match is a step of its own, advanceCompetition, which the booking does not take.
 * Steps that write several values wrap them in one transaction, so that they are saved together or
 * not at all. The remaining methods work out odds, heights and texts from the same rows and
 * settings.
 */
#include "game/data/league/CompetitionManager.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/master/Draws.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/OtherParameter.h"

#include <optional>

namespace bramfin {
namespace {

// Accepts null, for a win without such a prize. A prize that the player already owns is left as it
// is, so winning it does not raise its level.
void obtain(Buyable* prize) {
    if (prize && !prize->isOwned())
        prize->levelUp();
}

/// The rivals' names are read from their file at each question.
std::optional<MasterRecord> findOpponent(int nameId) {
    for (MasterRecord& opponent : MasterRecord::load("opponent_names.json")) {
        // The row is handed out by value, so the caller's copy does not depend on the list that
        // was read for this one question.
        if (opponent.getInt("id") == nameId)
            return std::move(opponent);
    }
    return std::nullopt;
}

} // namespace

CompetitionManager* CompetitionManager::getInstance() {
    static CompetitionManager* const instance = new CompetitionManager;
    return instance;
}

CompetitionManager::~CompetitionManager() {
    auto* events = rill::Director::getInstance()->getEventDispatcher();
    for (rill::EventListener* listener : listeners_)
        events->removeEventListener(listener);
}

// Both files are held whatever the league, so that the matches of an extra league are still found after the extra
// leagues have ended, as a victory screen that is resumed then needs its master match. The current league's matches
// are picked by the saved ids at each read rather than kept in a list of their own, so that a league change whose
// save is undone cannot leave the list of another league behind.
void CompetitionManager::loadData() {
    matches_.load("competition_list.json");
    matches_.append("extra_competition_list.json");
}

std::vector<Competition*> CompetitionManager::getCompetitions() const {
    return Y::getInstance()->isExtraLeague() ? matches_.all()
                                             : matches_.select(std::not_fn(&Competition::isExtraLeague));
}

std::vector<Competition*> CompetitionManager::getLeagueCompetitions() const {
    const int leagueId = LeagueManager::getCurrentLeagueId();
    return matches_.select([leagueId](const Competition& match) { return match.getLeagueId() == leagueId; });
}

Competition* CompetitionManager::getCompetition(int id) const {
    return matches_.findIf([id](const Competition& match) { return match.getId() == id; });
}

Competition* CompetitionManager::getCurrentCompetition() const {
    return getCompetition(B::getInstance()->getCompetitionId());
}

Competition* CompetitionManager::findBossCompetition(int leagueId) const {
    return matches_.findIf(
        [leagueId](const Competition& match) { return match.getLeagueId() == leagueId && match.isBossMatch(); });
}

std::optional<MatchSupport> CompetitionManager::startCompetition() {
    MatchSupport support{SupportZelkieManager::getInstance()->pickRandomLeagueSupporter()};
    // Without a supporter nothing is rolled and the result stays Failed, which
    // getSupportPowerPercent counts as 0 percent.
    if (support.supporterId != 0)
        support.result = rollSupportResult();
    // The draw is given out only once it is saved; otherwise a screen could show a cheer that a
    // resumed match knows nothing of.
    return enterCompetition(support) ? std::optional(support) : std::nullopt;
}

bool CompetitionManager::enterCompetition(MatchSupport support) {
    Transaction transaction;
    const Competition* match = getCurrentCompetition();
    // A fish at its level cap has its last match without a point.
    if (!match || (E::getInstance()->getConmetitionPoint() < 1 && !B::getInstance()->isLevelMax()))
        return false;

    // The supporter and the result are saved together with the spent point, so a match resumed
    // later can go on with the same cheer instead of a new draw.
    GameStateManager::saveState(GameStateManager::State::STATE_COMPETITION, support.supporterId,
                                static_cast<int>(support.result));
    E::getInstance()->useCompetitionPoint();
    match->markEntered();
    return transaction.commit();
}

bool CompetitionManager::advanceCompetition() {
    // Ids run on through the leagues, so one past a league's last match is the first match of the
    // next. The current league itself is not changed here.
    return B::getInstance()->addInt(B::kCompetitionId.name, 1);
}

bool CompetitionManager::resetToFirstCompetition() {
    const std::vector<Competition*> matches = getLeagueCompetitions();
    if (matches.empty())
        return false;

    Transaction transaction;
    B* fish = B::getInstance();
    // The order of the list decides which match is first. A fish that already stands there loses
    // no ground, and the strict comparison below then keeps the map's hint for a later reset.
    const Competition* first = matches.front();
    // The map tells of the way back once, the first time a fish has to start over.
    if (first->getId() < fish->getCompetitionId() &&
        TutorialStatus::getUnlockTutorialFlag(unlockflag::kLeagueReset) == 0)
        TutorialStatus::setUnlockTutorialDone(unlockflag::kLeagueReset, true);
    fish->setCompetitionId(first->getId());
    return transaction.commit();
}

bool CompetitionManager::applyMatchResult(MatchReward& reward, int matchId, bool isFirstWin, bool apply) {
    // Emptied before the lookup, so an unknown match leaves zeros and not the numbers of an
    // earlier call.
    reward = {};
    const Competition* match = getCompetition(matchId);
    if (!match)
        return false;

    Transaction transaction;
    B* fish = B::getInstance();
    // On a repeated win these fields stay 0, and the payments below are handed those zeros. A
    // match worth 10 diamonds passes 10 to addDia the first time and 0 from then on.
    if (isFirstWin) {
        reward.diamonds = match->getRewardDia();
        reward.supportZelkieId = match->getRewardSupportZelkie();
        obtain(SupportZelkieManager::getInstance()->getSupportZelkie(reward.supportZelkieId));
        reward.decorationId = match->getRewardDecoId();
        obtain(DecoManager::getInstance()->getDeco(reward.decorationId));
        reward.candy = match->getRewardCandy();
        match->markWon();
    }
    reward.coins = match->getVictoryBonusCoin();
    reward.breederExp = match->getBreederExpWin();

    // Nothing here remembers that a win has been paid, so only one call for each win may set
    // `apply`. With a bonus of 100 coins, a second such call would ask for another 100 and count
    // another win.
    if (apply) {
        E* player = E::getInstance();
        player->addCoin(reward.coins, CoinSource::Match, 0, true);
        player->addDia(reward.diamonds, false, true);
        player->addBreederExp(reward.breederExp);
        player->addCandy(reward.candy);
        fish->incrementWinCount();
        countAchievement(achievement::kMatchesWon);
        // A won match gives its point back.
        player->addCompetitionPoint(1, true);
        // A Special match does not count here, as the league goes on after it. The id comes from
        // the match itself, so it holds even if the current league has changed by then.
        if (match->isBossMatch())
            fish->setConauerLeagueId(match->getLeagueId());
    }
    // Set to 0 and not counted down, so a repeated call for a resumed screen changes nothing more.
    fish->setLoseCount(0);
    return transaction.commit();
}

int CompetitionManager::applyLoseReward() {
    Transaction transaction;
    const Competition* match = getCurrentCompetition();
    // Keeps what addCoin reports, not the row's bonus, as the two may differ. Without a current
    // match no coins are given, but the loss below still counts.
    const int coins = match ? E::getInstance()->addCoin(match->getLoserBonus(), CoinSource::Match, 0, true) : 0;
    B::getInstance()->addInt(B::kLoseCount.name, 1);
    // After a failed save the answer is 0, so no screen tells of coins that the save does not
    // hold.
    return transaction.commit() ? coins : 0;
}

SupportResult CompetitionManager::rollSupportResult() const {
    // The first cheer comes with a tutorial, so it must work.
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstSupport, true))
        return SupportResult::Normal;

    const OtherParameter* tuning = OtherParameter::getInstance();
    // The drawn index is cast straight to the enum, so the weights must stay in its order: Failed,
    // Normal, Success. With weights of 10, 70 and 20, Success comes up in 20 of 100 draws on
    // average.
    return static_cast<SupportResult>(
        drawWeighted({tuning->getCompetitionSupportFreqFailed().get(), tuning->getCompetitionSupportFreqNormal().get(),
                      tuning->getCompetitionSupportFreqSuccess().get()}));
}

int CompetitionManager::getSupportPowerPercent(SupportResult result) const {
    switch (result) {
    case SupportResult::Normal:
        return OtherParameter::getInstance()->getCompetitionSupportPowerPerNormal().get();
    case SupportResult::Success:
        return OtherParameter::getInstance()->getCompetitionSupportPowerPerSuccess().get();
    default:
        return 0;
    }
}

int CompetitionManager::getPlayerJumpHeight(SupportResult result) const {
    // A cheer worth 20 percent gives a factor of 1.2; a failed one gives 1.0, the fish's own jump.
    return B::getInstance()->getJumpHeight(1.0 + getSupportPowerPercent(result) / 100.0);
}

int CompetitionManager::getCurrentOpponentJumpHeight() const {
    const Competition* match = getCurrentCompetition();
    return match ? match->getOpponentJumpHeight() : 0;
}

std::string CompetitionManager::getOpponentPowerText() const {
    const Competition* match = getCurrentCompetition();
    // A missing match takes the same way as one not yet entered, and shows the hidden text.
    return match && match->wasEverEntered() ? NumberUtil::formatCP(match->getEnemyEstimatedVp())
                                            : text("competition_manager_power_unknown", "VP: ???");
}

std::string CompetitionManager::getOpponentName(bool withGenderMark, int matchId) const {
    const Competition* match = matchId == kCurrentMatch ? getCurrentCompetition() : getCompetition(matchId);
    const std::optional<MasterRecord> opponent = match ? findOpponent(match->getNameId()) : std::nullopt;
    if (!opponent)
        return {};

    std::string name = text(opponent->getString("name"));
    // Any gender other than kMale gets the female mark.
    if (withGenderMark)
        name += opponent->getInt("gender") == B::kMale ? text("common_male", "♂") : text("common_female", "♀");
    return name;
}

int CompetitionManager::getOpponentGender(int nameId) const {
    const std::optional<MasterRecord> opponent = findOpponent(nameId);
    return opponent ? opponent->getInt("gender") : 0;
}

AchievementData* CompetitionManager::getWinCountAchievement() const {
    return AchievementManager::getInstance()->getAchievement(achievement::kMatchesWon);
}

} // namespace bramfin
