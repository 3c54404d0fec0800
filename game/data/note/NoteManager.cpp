/*
 * Counts how much of the leagues, random events and patterns the player has found. Each collection
 * is reduced to a pair of found and total, from which the public methods take the count or the
 * percentage.
 */
#include "game/data/note/NoteManager.h"

#include "game/data/master/MasterRecord.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/E.h"
#include "game/data/story/RandomEventManager.h"

#include <algorithm>

namespace bramfin {
namespace {

struct Tally {
    int found = 0;
    int total = 0;

    // Sums the counts, so that in the overall percentage each entry weighs the same, whatever its
    // collection: 1 of 2 and 3 of 8 make 4 of 10, or 40 percent.
    Tally operator+(const Tally& other) const { return {found + other.found, total + other.total}; }

    int percent() const {
        // An empty collection gives 0 and avoids a division by zero. The cast cuts off the
        // fraction, so 2 of 3 gives 66.
        return total == 0 ? 0 : static_cast<int>(static_cast<float>(found) / static_cast<float>(total) * 100.0F);
    }
};

template <class Collection, class IsFound>
Tally tally(const Collection& collection, IsFound isFound) {
    return {static_cast<int>(std::ranges::count_if(collection, isFound)), static_cast<int>(collection.size())};
}

Tally leagues() {
    const int current = E::getInstance()->getLeagueId();
    return tally(MasterRecord::load("league_list.json"),
                 [current](const MasterRecord& league) { return league.getInt("id") < current; });
}

Tally events() {
    return tally(RandomEventManager::getInstance()->getAllEventList(),
                 [](const RandomEvent* event) { return event->getCount() > 0; });
}

Tally patterns() {
    const PatternHistory history;
    return tally(MasterRecord::load("bramfin_pattern_data.json"), [&](const MasterRecord& pattern) {
        const int id = pattern.getInt("id");
        // The default pattern counts as found without any catch, in line with isNewPattern, which
        // never reports it as new.
        return id == PatternHistory::kDefaultPatternId || history.getCount(id) > 0;
    });
}

} // namespace

int NoteManager::getClearedLeagueCount() const {
    return leagues().found;
}

int NoteManager::getLeagueCompletePercent() const {
    return leagues().percent();
}

int NoteManager::getFoundEventCount() const {
    return events().found;
}

int NoteManager::getEventCompletePercent() const {
    return events().percent();
}

int NoteManager::getFoundPatternCount() const {
    return patterns().found;
}

int NoteManager::getPatternCompletePercent() const {
    return patterns().percent();
}

int NoteManager::getTotalCompletePercent() const {
    return (leagues() + events() + patterns()).percent();
}

} // namespace bramfin
