/*
 * Reads the story goals from the master data and grants them one at a time. Progress is the last
 * granted id held by E, and the next step is that id plus one. hasPendingUnlock tells whether the
 * player's league is far enough, and applyNextUnlock then writes the rewards and the new id in one
 * transaction.
 */
#include "game/data/league/UnlockManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/FieldManager.h"

#include <algorithm>
#include <cstdlib>

namespace bramfin {

namespace {

UnlockManager* instance = nullptr;

/// The numbers of a list such as "3,5", each read as the C library reads one: blanks before it and any text after its
/// digits are passed over.
std::vector<MaskedInt> readIds(const std::string& list) {
    std::vector<MaskedInt> ids;
    std::size_t start = 0;
    while (start < list.size()) {
        // In "3,5" the second search finds no comma, so the length, 3, stands in as the end and
        // "5" is read. An empty piece, as in "3,,5", gives 0.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        ids.emplace_back(std::atoi(list.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    return ids;
}

} // namespace

UnlockManager* UnlockManager::getInstance() {
    if (!instance)
        instance = new UnlockManager;
    return instance;
}

UnlockManager::~UnlockManager() {
    // The next getInstance then makes and loads a new manager and does not hand out a dead
    // pointer.
    instance = nullptr;
}

void UnlockManager::loadData() {
    steps_.clear();
    for (const MasterRecord& record : MasterRecord::load("unlock_list.json")) {
        steps_.push_back({.id = record.getInt("id"),
                          .needLeagueId = record.getInt("need_league_id"),
                          .featureIds = readIds(record.getString("unlock_feature_ids")),
                          .backgroundId = record.getInt("unlock_background_id"),
                          .patternIds = readIds(record.getString("unlock_bramfin_pattern_id")),
                          .ikesuBonus = record.getInt("ikesu_bonus")});
    }
    allUnlocked_ = isLastUnlockReached();
}

bool UnlockManager::isLastUnlockReached() const {
    // back() needs an element, so emptiness is tested first. The last record in the file must be
    // the last step to be granted.
    return !steps_.empty() && E::getInstance()->getLastUnlockedId() == steps_.back().id;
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
        // Names come in the order of the features file, not of the step's list.
        for (const MaskedInt featureId : step.featureIds) {
            if (feature.getInt("id") == featureId)
                names.push_back(feature.getText("name"));
        }
    }
    return names;
}

bool UnlockManager::hasPendingUnlock() const {
    // The league must be passed, not just reached: a step that needs league 3 is pending from
    // league 4 on.
    return !isAllUnlocked() && getNextUnlockNeedLeagueId() < E::getInstance()->getLeagueId();
}

bool UnlockManager::applyNextUnlock() {
    Transaction transaction;
    // Asked only while a step is left; past the last there is nothing to grant.
    if (isAllUnlocked())
        return false;

    E* player = E::getInstance();
    const int next = getNextUnlockId();
    const UnlockData step = getUnlock(next);
    if (step.backgroundId != 0) {
        // A pond that is already owned is left alone, so the step cannot raise it a further level.
        if (Field* pond = FieldManager::getInstance()->getField(step.backgroundId); pond && !pond->isOwned()) {
            pond->levelUp();
            player->setNewBgStatus(step.backgroundId);
        }
    }
    B::getInstance()->addIkesuBonus(step.ikesuBonus);
    player->setLastUnlockedId(next);
    player->setIsNewRod(1);
    // Reads the id back from E, so it has to follow setLastUnlockedId.
    allUnlocked_ = isLastUnlockReached();
    if (!allUnlocked_)
        NewFlagManager::getInstance()->setGoalFlag();
    return transaction.commit();
}

} // namespace bramfin
