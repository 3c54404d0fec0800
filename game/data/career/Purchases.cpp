/*
 * Sells the four kinds of shop goods, each with its own test of what is on sale and its own
 * currency. The overloads share one course: open a Transaction, refuse with false before anything
 * is written, then take the price, hand over the goods and commit.
 */
#include "game/data/career/Purchases.h"

#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItem.h"
#include "game/data/master/Upgradable.h"
#include "game/data/player/E.h"
#include "game/data/pond/Deco.h"
#include "game/data/pond/SupportZelkie.h"

namespace bramfin::career {

bool canBuy(const Upgradable& goods) {
    return goods.isShownInShop() && goods.isUnlockedByPrevious() && !goods.isMaxLevel() && goods.canAfford();
}

bool buy(Upgradable& goods) {
    Transaction transaction;
    if (!canBuy(goods))
        return false;

    // Paid before the level rises, so the price taken is the one canBuy has just checked.
    E::getInstance()->useCoin(goods.getPrice());
    goods.levelUp();
    return transaction.commit();
}

bool buy(Deco& deco) {
    Transaction transaction;
    // A decoration is bought once, so an owned one is refused.
    if (deco.isOwned() || !deco.isShownInShop() || !deco.canAfford())
        return false;

    deco.levelUp();
    E::getInstance()->useDia(deco.getPrice());
    return transaction.commit();
}

bool buy(ConsumableItem& item) {
    Transaction transaction;
    if (!item.canAfford())
        return false;

    item.applyPurchase();
    E::getInstance()->useDia(item.getPrice());
    return transaction.commit();
}

bool buy(SupportZelkie& creature) {
    Transaction transaction;
    // Being sold in the shop matters only for the first purchase; an owned creature can rise until
    // its top level.
    const bool isOnSale = creature.isOwned() ? !creature.isMaxLevel() : creature.isSoldInShop();
    if (!isOnSale || !creature.canAfford())
        return false;

    // A rank-up costs the candy of the level that it leaves.
    const bool isRankUp = creature.isOwned();
    // Price and currency are both settled before levelUp, which makes a new creature an owned one.
    const int price = isRankUp ? creature.getPrice() : creature.getUnlockPrice().get();
    creature.levelUp();
    isRankUp ? E::getInstance()->useCandy(price) : E::getInstance()->useDia(price);
    return transaction.commit();
}

} // namespace bramfin::career
