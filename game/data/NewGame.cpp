#include "game/data/NewGame.h"

#include "game/data/GameDataDelegate.h"
#include "game/data/career/Reload.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"

namespace bramfin {

bool initNewGameData() {
    // The first fish trains twice as well, which speeds the tutorial.
    constexpr int kFirstFishBonusPercent = 100;

    Transaction transaction;
    // Nothing of an earlier file may be served from memory.
    E::getInstance()->clearCaches();
    B::getInstance()->clearCaches();
    SystemData().clearCaches();
    // Every catalogue, the foods among them, takes its owned state from the new file.
    reloadGameData();
    E::getInstance()->setCoin(OtherParameter::getInstance()->getFirstCoinNum().get());

    B* fish = B::getInstance();
    fish->updateAfterFishingFlag(1);
    fish->setIndivisualBonusType(static_cast<int>(BonusType::TrainingPower));
    fish->setIndivisualBonusNum(kFirstFishBonusPercent);
    // The bonuses in force have changed with the fish's own.
    BonusManager::getInstance()->clearCache();

    SystemData().setSeEnable(1);
    SystemData().setBgmEnable(1);
    SystemData().setPushEnable(1);
    SystemData().saveOsType();

    FoodManager* food = FoodManager::getInstance();
    food->increaseFood(food->getMaxFoodNum(), false);
    return transaction.commit();
}

bool resetAllGameData() {
    if (!SQLiteBase::resetDatabase())
        return false;
    GameDataDelegate::current().removePatternTextures();
    return true;
}

} // namespace bramfin
