#include "game/data/league/UnlockManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/FieldManager.h"

namespace bramfin {

UnlockManager* UnlockManager::getInstance() {
    static UnlockManager* const instance = new UnlockManager;
    return instance;
}

void UnlockManager::loadData() {
    steps_.clear();
    for (const MasterRecord& record : MasterRecord::load("unlock_list.json")) {
        steps_.push_back({.id = record.getInt("id"),
                          .needLeagueId = record.getInt("need_league_id"),
                          .featureIds = record.getIntList("unlock_feature_ids"),
                          .backgroundId = record.getInt("unlock_background_id"),
                          .patternIds = record.getIntList("unlock_bramfin_pattern_id"),
                          .ikesuBonus = record.getInt("ikesu_bonus")});
    }
}

UnlockData UnlockManager::getUnlock(int id) const {
    const auto step = std::ranges::find(steps_, id, &UnlockData::id);
    return step == steps_.end() ? UnlockData{} : *step;
}

int UnlockManager::getNextUnlockId() const {
    return E::getInstance()->getLastUnlockedId() + 1;
}

std::vector<std::string> UnlockManager::getUnlockFeatureNames(int id) const {
    const UnlockData step = getUnlock(id);
    std::vector<std::string> names;
    for (const MasterRecord& feature : MasterRecord::load("unlock_features.json")) {
        for (const int featureId : step.featureIds) {
            if (feature.getInt("id") == featureId)
                names.push_back(feature.getText("name"));
        }
    }
    return names;
}

bool UnlockManager::hasPendingUnlock() const {
    return !isAllUnlocked() && getNextUnlockNeedLeagueId() < E::getInstance()->getLeagueId();
}

bool UnlockManager::applyNextUnlock() {
    Transaction transaction;
    if (isAllUnlocked())
        return false;

    E* player = E::getInstance();
    const UnlockData step = getNextUnlock();
    if (Field* pond = FieldManager::getInstance()->getField(step.backgroundId); pond && !pond->isOwned()) {
        pond->levelUp();
        player->setNewBgStatus(step.backgroundId);
    }
    B::getInstance()->addIkesuBonus(step.ikesuBonus);
    player->setLastUnlockedId(step.id);
    player->setIsNewRod(1);
    if (!isAllUnlocked())
        NewFlagManager::getInstance()->setGoalFlag();
    return transaction.commit();
}

} // namespace bramfin
