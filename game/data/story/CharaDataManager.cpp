#include "game/data/story/CharaDataManager.h"

#include "game/data/master/MasterRecord.h"

#include <algorithm>

namespace bramfin {

CharaDataManager* CharaDataManager::getInstance() {
    static CharaDataManager instance;
    return &instance;
}

void CharaDataManager::reload() {
    cast_.clear();
    for (const MasterRecord& record : MasterRecord::load("characters.json"))
        cast_.push_back({record.getInt("id"), record.getText("name")});
}

CharaData CharaDataManager::getChara(int id) const {
    const auto found = std::ranges::find(cast_, id, &CharaData::id);
    return found == cast_.end() ? CharaData{} : *found;
}

} // namespace bramfin
