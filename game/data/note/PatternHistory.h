#pragma once

#include "game/data/database/Countable.h"

namespace bramfin {

class AchievementData;

/// How many fish of each pattern have grown up.
class PatternHistory : public Countable {
public:
    /// The plain fish, which counts as found from the start.
    static constexpr int kDefaultPatternId = 1;

    static PatternHistory* create() { return rill::make<PatternHistory>(); }
    PatternHistory() : Countable("patterns") {}

    bool isNewPattern(int patternId) const;

    /// Counts one more fish, and a new pattern towards the collector's achievement. 1 when done, else 0.
    int addPattern(int patternId);

    /// The achievement for the patterns found, if the master has it.
    static AchievementData* getCollectionAchievement();
};

} // namespace bramfin
