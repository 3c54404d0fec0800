#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace bramfin {

/// A story goal: the league to win, and what that opens.
struct UnlockData {
    int id = 0;
    int needLeagueId = 0;
    std::vector<int> featureIds;
    /// The pond that it gives, or 0.
    int backgroundId = 0;
    /// The patterns that its rod can catch.
    std::vector<int> patternIds;
    /// Percentage points of pond spirit.
    int ikesuBonus = 0;
};

/// The story goals, which are granted strictly in the order of their ids.
class UnlockManager : public rill::Node {
public:
    static UnlockManager* getInstance();

    void loadData();

    const std::vector<UnlockData>& getUnlockList() const { return steps_; }
    void setUnlockList(std::vector<UnlockData> steps) { steps_ = std::move(steps); }

    /// An id that the list lacks gives an empty step.
    UnlockData getUnlock(int id) const;
    int getNextUnlockId() const;
    UnlockData getNextUnlock() const { return getUnlock(getNextUnlockId()); }
    int getNextUnlockNeedLeagueId() const { return getNextUnlock().needLeagueId; }

    std::vector<std::string> getUnlockFeatureNames(int id) const;
    std::vector<std::string> getNextUnlockFeatureNames() const { return getUnlockFeatureNames(getNextUnlockId()); }

    bool isAllUnlocked() const { return steps_.empty() || getNextUnlockId() > steps_.back().id; }
    /// Unlocking waits for new leagues once every step is taken.
    bool isUnlockSuspended() const { return isAllUnlocked(); }

    /// Whether the league of the next step has been won.
    bool hasPendingUnlock() const;

    bool applyNextUnlock();

private:
    UnlockManager() { loadData(); }

    std::vector<UnlockData> steps_;
};

} // namespace bramfin
