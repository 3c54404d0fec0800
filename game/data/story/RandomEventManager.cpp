/*
 * Decides when a random event happens, picks which one, and records its start. Occasions after
 * trainings and matches share one scheme, a chance plus a saved counter that forces an event in
 * the end, while the home visitor goes by the time since a saved base time. The questions open
 * nothing themselves: the caller follows a yes by choosing an event and passing it to startEvent,
 * which also restarts the home wait.
 */
#include "game/data/story/RandomEventManager.h"

#include "game/base/TextTags.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/master/Draws.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/GameStateManager.h"
#include "game/data/system/TimeData.h"

namespace bramfin {
namespace {

constexpr int kLosingStreakLength = 3;

} // namespace

RandomEventManager* RandomEventManager::getInstance() {
    static RandomEventManager instance;
    return &instance;
}

void RandomEventManager::reload() {
    events_.load("random_event_list.json");
    // Only the first record is used, and at() throws if the file has none.
    parameters_ = MasterRecord::load("random_event_parameters.json").at(0);
}

RandomEvent* RandomEventManager::getEventById(int id) const {
    return events_.findIf([id](const RandomEvent& event) { return event.getId() == id; });
}

RandomEvent* RandomEventManager::pickEvent(RandomEvent::Occurrence occurrence) const {
    // Locked events are removed before the draw, so their weight falls to the rest: with weights
    // 30, 10 and 60, locking the last leaves the first three chances in four.
    return drawByFreq(events_.select(
        [occurrence](const RandomEvent& event) { return event.getOccurrence() == occurrence && event.isAvailable(); }));
}

std::vector<RandomEventIntroPage> RandomEventManager::getIntroPages(int introId) const {
    std::vector<RandomEventIntroPage> pages;
    // The file is read on each call. Pages come in file order, not sorted by their number, and an
    // unknown intro gives an empty list.
    for (const MasterRecord& record : MasterRecord::load("random_event_intro.json")) {
        if (record.getInt("intro_id") == introId) {
            pages.push_back({record.getInt("page"),
                             replaceTollopNameTag(record.getText("text"), B::getInstance()->getName()),
                             static_cast<RandomEventIntroPage::Outro>(record.getInt("outro_effect"))});
        }
    }
    return pages;
}

// The occasion is the prefix of the parameter names, so "win" reads win_occurrence_per and
// win_force_count. Every call moves the saved counter, so it must be asked once per occasion.
bool RandomEventManager::drawOccasion(const std::string& occasion, SaveKey<int> counter, BonusType bonus) {
    E* player = E::getInstance();
    const int occasions = player->get(counter) + 1;
    const int percent =
        parameters_.getInt(occasion + "_occurrence_per") + BonusManager::getInstance()->getBonusNum(bonus);
    // With a force count of 5 and four misses behind it, the counter holds 4, this occasion makes
    // 5, and the event is sure whatever the draw says.
    const bool occurs = drawChance(percent) || occasions >= parameters_.getInt(occasion + "_force_count");
    player->set(counter, occurs ? 0 : occasions);
    return occurs;
}

bool RandomEventManager::shouldOccurAfterTraining() {
    return drawOccasion("training", E::kRandomEventTrainingCounter, BonusType::TrainingEventChance);
}

bool RandomEventManager::shouldOccurAfterLeagueWin() {
    return drawOccasion("win", E::kRandomEventCompetitionWinCounter, BonusType::MatchEventChance);
}

bool RandomEventManager::shouldOccurAfterLeagueLose() {
    return drawOccasion("lose", E::kRandomEventCompetitionLoseCounter, BonusType::MatchEventChance);
}

bool RandomEventManager::shouldOccurAtHome() {
    const RandomEvent* visitor = getEventById(RandomEvent::kHomeVisitor);
    if (TutorialStatus::isInTutorial() || !visitor || !visitor->isAvailable())
        return false;

    TimeData times;
    const UnixTime baseTime = times.getHomeRandomEventBaseTime();
    // No wait has begun yet, so this first question only starts one.
    if (baseTime == 0) {
        times.setHomeRandomEventBaseTime(WallClock::now());
        return false;
    }
    const UnixTime waited = WallClock::now() - baseTime;
    if (waited < parameters_.getInt("home_occurrence_sec"))
        return false;
    // With a minimum of 600 seconds and a limit of 3600, the answer is no at 500, a draw at 1000
    // and yes from 3600 on. A yes leaves the base time alone; startEvent moves it.
    return waited >= parameters_.getInt("home_occurrence_limit_sec") ||
           drawChance(parameters_.getInt("home_occurrence_per"), 1000);
}

bool RandomEventManager::isUnseen(int id) const {
    const RandomEvent* event = getEventById(id);
    // An id that the master file lacks counts as not unseen, so no caller goes on to start a null
    // event.
    return event && event->getCount() == 0;
}

bool RandomEventManager::shouldOccurLoseCountEvent() const {
    // The test is for equality: at 3 losses the event may come, at 4 the moment has passed. Once
    // seen, it is not offered here again.
    return B::getInstance()->getLoseCount() == kLosingStreakLength && isUnseen(RandomEvent::kLosingStreak);
}

bool RandomEventManager::startEvent(const RandomEvent& event, int backgroundId) {
    Transaction transaction;
    event.incrementCount();
    B::getInstance()->incrementEventCount();
    // Events of other occurrences leave the visitor's wait running.
    if (event.getOccurrence() == RandomEvent::Occurrence::Home)
        TimeData().setHomeRandomEventBaseTime(WallClock::now());
    // Saved within the same transaction as the counts, so that a resumed event is one already
    // counted.
    GameStateManager::saveState(GameStateManager::State::STATE_RANDOM_EVENT, event.getId(), backgroundId);
    return transaction.commit();
}

} // namespace bramfin
