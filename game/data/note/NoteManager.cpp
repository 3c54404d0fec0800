#include "game/data/note/NoteManager.h"

#include "game/base/DataUtil.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/E.h"
#include "game/data/story/RandomEventManager.h"

#include <algorithm>

namespace bramfin {
namespace {

struct Tally {
    int found = 0;
    int total = 0;

    Tally operator+(const Tally& other) const { return {found + other.found, total + other.total}; }

    int percent() const {
        return total == 0 ? 0 : static_cast<int>(static_cast<float>(found) / static_cast<float>(total) * 100.0F);
    }
};

template <class Collection, class IsFound>
Tally tally(const Collection& collection, IsFound isFound) {
    return {static_cast<int>(std::ranges::count_if(collection, isFound)), static_cast<int>(collection.size())};
}

int idOf(const rill::ValueMap& record) {
    return rill::valueAt(record, "id").asInt();
}

Tally leagues() {
    const int current = E::getInstance()->getLeagueId();
    return tally(DataUtil::loadMasterData("league_list.json"),
                 [current](const rill::ValueMap& league) { return idOf(league) < current; });
}

Tally events() {
    return tally(RandomEventManager::getInstance()->getAllEventList(),
                 [](const auto& event) { return event->getCount() > 0; });
}

Tally patterns() {
    const PatternHistory history;
    return tally(DataUtil::loadMasterData("bramfin_pattern_data.json"), [&](const rill::ValueMap& pattern) {
        return idOf(pattern) == PatternHistory::kDefaultPatternId || history.getCount(idOf(pattern)) > 0;
    });
}

} // namespace

int NoteManager::getClearedLeagueCount() {
    return leagues().found;
}

int NoteManager::getLeagueCompletePercent() {
    return leagues().percent();
}

int NoteManager::getFoundEventCount() {
    return events().found;
}

int NoteManager::getEventCompletePercent() {
    return events().percent();
}

int NoteManager::getFoundPatternCount() {
    return patterns().found;
}

int NoteManager::getPatternCompletePercent() {
    return patterns().percent();
}

int NoteManager::getTotalCompletePercent() {
    return (leagues() + events() + patterns()).percent();
}

} // namespace bramfin
