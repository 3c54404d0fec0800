/*
 * Sorts patterns into the groups of the master file and tells whether a group has a found pattern.
 */
#include "game/notes/book/PatternGroup.h"

#include "game/data/master/MasterRecord.h"
#include "game/data/note/PatternHistory.h"

#include <algorithm>

namespace bramfin {

std::vector<PatternGroup> PatternGroup::sort(const std::vector<FishingManager::PatternData>& patterns) {
    std::vector<PatternGroup> groups;
    for (const MasterRecord& record : MasterRecord::load("bramfin_pattern_group.json"))
        groups.push_back({record.getInt("id"), record.getText("name"), record.getInt("rarity"), {}});
    // A pattern whose groupId matches no record is left out, and a group that gets no pattern
    // stays in the result with an empty list.
    for (const auto& pattern : patterns) {
        if (const auto group = std::ranges::find(groups, pattern.groupId, &PatternGroup::id); group != groups.end())
            group->patterns.push_back(pattern);
    }
    return groups;
}

bool PatternGroup::isFound() const {
    const PatternHistory history;
    // A group without patterns is not found, since any_of() is false for an empty list.
    return std::ranges::any_of(patterns, [&](const auto& pattern) { return history.getCount(pattern.id) > 0; });
}

} // namespace bramfin
