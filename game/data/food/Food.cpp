#include "game/data/food/Food.h"

#include "game/data/database/Transaction.h"
#include "game/data/food/FoodManager.h"

namespace bramfin {

bool Food::levelUp() {
    Transaction transaction;
    const bool wasOwned = isOwned();
    Buyable::levelUp();
    // Looked up once saved, as the records may have been read again by then.
    Transaction::afterCommit([id = getTypeId(), wasOwned] {
        FoodManager* foods = FoodManager::getInstance();
        if (!wasOwned)
            foods->addOwnedFood(foods->findFood(id));
        foods->updateAveragePower();
    });
    return transaction.commit();
}

Buyable* Food::getPreviousRecord() const {
    return FoodManager::getInstance()->findFood(getTypeId() - 1);
}

} // namespace bramfin
