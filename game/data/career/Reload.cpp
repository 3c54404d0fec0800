/*
 * Makes the game's managers read their data again, either for the whole game or for a change of
 * language. Both functions go through the same twelve managers, and reloadGameData adds
 * UnlockManager, so a new manager with texts or data from the save may need a place in both.
 */
#include "game/data/career/Reload.h"

#include "game/data/achievement/AchievementManager.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/CharaDataManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/training/TrainingManager.h"

namespace bramfin {

void reloadGameData() {
    BonusManager::getInstance()->reload();
    // Replaces the achievements, so pointers fetched earlier must not be used afterwards. It also
    // recounts the rewards ready to claim and writes the player's count when that differs, so a
    // reload can change the save.
    AchievementManager::getInstance()->reloadData();
    CharaDataManager::getInstance()->reload();
    FoodManager::getInstance()->reload();
    TrainingManager::getInstance()->reloadData();
    LeagueManager::getInstance()->reload();
    CompetitionManager::getInstance()->reloadData();
    SupportZelkieManager::getInstance()->reloadData();
    DecoManager::getInstance()->reloadData();
    FieldManager::getInstance()->reloadData();
    ConsumableItemManager::getInstance()->reloadData();
    RandomEventManager::getInstance()->reload();
    // Its count of the steps granted is the save's.
    UnlockManager::getInstance()->loadData();
}

// UnlockManager is left as it is here. The achievements are recounted all the same, as reloadData
// runs the full load.
void LanguageUtils::reloadMasterData() {
    FoodManager::getInstance()->reload();
    TrainingManager::getInstance()->reloadData();
    SupportZelkieManager::getInstance()->reloadData();
    DecoManager::getInstance()->reloadData();
    ConsumableItemManager::getInstance()->reloadData();
    CompetitionManager::getInstance()->reloadData();
    LeagueManager::getInstance()->reload();
    BonusManager::getInstance()->reload();
    FieldManager::getInstance()->reloadData();
    RandomEventManager::getInstance()->reload();
    AchievementManager::getInstance()->reloadData();
    CharaDataManager::getInstance()->reload();
}

} // namespace bramfin
