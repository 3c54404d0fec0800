#include "game/data/note/PatternHistory.h"

#include "game/data/achievement/AchievementData.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"

namespace bramfin {

bool PatternHistory::isNewPattern(int patternId) const {
    return patternId != kDefaultPatternId &&
           queryInt("SELECT count(*) FROM patterns WHERE type_id = ?", {patternId}) == 0;
}

// Both counts are kept in one transaction, so that a failed save cannot count the achievement without the fish.
int PatternHistory::addPattern(int patternId) {
    Transaction transaction;
    if (isNewPattern(patternId)) {
        if (AchievementData* collection = getCollectionAchievement())
            collection->addCount(1);
    }
    countUp(patternId);
    return transaction.commit() ? 1 : 0;
}

AchievementData* PatternHistory::getCollectionAchievement() {
    return AchievementManager::getInstance()->getAchievement(achievement::kPatternsFound);
}

} // namespace bramfin
