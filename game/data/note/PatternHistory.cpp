#include "game/data/note/PatternHistory.h"

#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"

namespace bramfin {

bool PatternHistory::isNewPattern(int patternId) const {
    return patternId != kDefaultPatternId &&
           queryInt("SELECT count(*) FROM patterns WHERE type_id = ?", {patternId}) == 0;
}

bool PatternHistory::addPattern(int patternId) {
    Transaction transaction;
    if (isNewPattern(patternId))
        countAchievement(achievement::kPatternsFound);
    countUp(patternId);
    return transaction.commit();
}

} // namespace bramfin
