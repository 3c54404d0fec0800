/*
 * Keeps the speakers' ids and names in memory, read on first use and looked up by id.
 */
#include "game/data/story/CharaDataManager.h"

#include "game/base/Text.h"
#include "game/data/master/MasterRecord.h"

#include <algorithm>

namespace bramfin {

namespace {

CharaDataManager* instance = nullptr;

} // namespace

CharaDataManager* CharaDataManager::getInstance() {
    if (!instance) {
        instance = new CharaDataManager;
        instance->load();
    }
    return instance;
}

CharaDataManager::~CharaDataManager() {
    // Clearing the pointer lets the next getInstance build and load a new object instead of
    // returning a dead one.
    instance = nullptr;
}

void CharaDataManager::load() {
    cast_.clear();
    // A name is one line, taken as the string file has it.
    for (const MasterRecord& record : MasterRecord::load("characters.json")) {
        const std::string name = record.getString("name");
        cast_.push_back({record.getInt("id"), text(name, name)});
    }
}

CharaData CharaDataManager::getChara(int id) const {
    const auto found = std::ranges::find(cast_, id, &CharaData::id);
    // The record is returned by value, so it outlives a reload. An unknown id gives id 0 and an
    // empty name.
    return found == cast_.end() ? CharaData{} : *found;
}

} // namespace bramfin
