#include "game/data/food/Food.h"

#include "game/data/database/Transaction.h"
#include "game/data/food/FoodManager.h"

namespace bramfin {

bool Food::levelUp() {
    Transaction transaction;
    if (!isOwned())
        Transaction::afterCommit([id = getTypeId()] { FoodManager::getInstance()->addOwnedFood(id); });
    Buyable::levelUp();
    return transaction.commit();
}

Buyable* Food::getPreviousRecord() const {
    return FoodManager::getInstance()->findFood(getTypeId() - 1);
}

} // namespace bramfin
