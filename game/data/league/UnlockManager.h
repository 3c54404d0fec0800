#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/Masked.h"

#include <string>
#include <vector>

namespace bramfin {

/// A story goal: the league to win, and what that opens.
struct UnlockData {
    int id = 0;
    MaskedInt needLeagueId;
    std::vector<MaskedInt> featureIds;
    /// The pond that it gives, or 0.
    MaskedInt backgroundId;
    /// The patterns that its rod can catch.
    std::vector<MaskedInt> patternIds;
    /// Percentage points of pond spirit.
    MaskedInt ikesuBonus;
};

/// The story goals, which are granted strictly in the order of their ids.
class UnlockManager : public rill::Node {
public:
    static UnlockManager* getInstance();
    ~UnlockManager() override;

    virtual std::vector<UnlockData> getUnlockList() const { return steps_; }
    virtual void setUnlockList(std::vector<UnlockData> steps) { steps_ = std::move(steps); }
    /// Whether every step has been granted, as it stood after the last load or grant.
    virtual bool isAllUnlocked() const { return allUnlocked_; }
    virtual void setAllUnlocked(bool allUnlocked) { allUnlocked_ = allUnlocked; }

    void loadData();

    int getNextUnlockId() const;
    /// An id that the list lacks gives an empty step.
    UnlockData getUnlock(int id) const;
    UnlockData getNextUnlock() const { return getUnlock(getNextUnlockId()); }
    int getNextUnlockNeedLeagueId() const { return getNextUnlock().needLeagueId; }

    /// Unlocking waits for new leagues once every step is taken.
    bool isUnlockSuspended() const { return isAllUnlocked(); }

    /// Whether the league of the next step has been won.
    bool hasPendingUnlock() const;

    std::vector<std::string> getUnlockFeatureNames(int id) const;
    std::vector<std::string> getNextUnlockFeatureNames() const { return getUnlockFeatureNames(getNextUnlockId()); }

    bool applyNextUnlock();

    /// The last step granted is the last of the list.
    bool isLastUnlockReached() const;

private:
    UnlockManager() { loadData(); }

    std::vector<UnlockData> steps_;
    bool allUnlocked_ = false;
};

} // namespace bramfin
