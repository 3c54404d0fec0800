/*
 * Chooses a tip for the notice board from those that the breeder's rank allows, putting new ones
 * before a random pick. What is new is judged by one saved rank, which choosing a new tip moves.
 */
#include "game/data/pond/TipsManager.h"

#include "game/base/Dice.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/E.h"

#include <algorithm>

namespace bramfin {
namespace {

int rankOf(const MasterRecord& tip) {
    return tip.getInt("breeder_rank");
}

bool isNew(const MasterRecord& tip) {
    return rankOf(tip) > E::getInstance()->getLastSeenTipsRank();
}

std::vector<MasterRecord> allowedTips() {
    std::vector<MasterRecord> tips = MasterRecord::load("tips_data.json");
    // With breeder rank 3 and last seen rank 1, tips of rank 2 and 3 are new, and one of rank 4 is
    // dropped here.
    std::erase_if(tips, [rank = E::getInstance()->getBreederRank()](const auto& tip) { return rankOf(tip) > rank; });
    return tips;
}

} // namespace

bool TipsManager::hasNewTip() {
    return std::ranges::any_of(allowedTips(), isNew);
}

std::string TipsManager::chooseTip() {
    const std::vector<MasterRecord> tips = allowedTips();
    if (tips.empty())
        return {};

    const auto unseen = std::ranges::find_if(tips, isNew);
    if (unseen != tips.end())
        E::getInstance()->setLastSeenTipsRank(rankOf(*unseen));
    const MasterRecord& tip = unseen != tips.end() ? *unseen : tips[dice::index(tips.size(), 1000)];
    return tip.getText("text");
}

} // namespace bramfin
