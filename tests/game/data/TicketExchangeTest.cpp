/*
 * Spends tickets on the exchange's prizes, one purchase after another, and checks what each one
 * hands over. A purchase takes the first prize still to be had, so walking the list loaded at the
 * start foretells the whole order.
 */
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/items/TicketExchangeUtils.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/system/SystemData.h"
#include "tests/support/GameDataTest.h"

namespace bramfin::test {
namespace {

using namespace TicketExchangeUtils;
using TicketExchangeTest = GameDataTest;

TEST_F(TicketExchangeTest, PrizesComeInOrderEachInOneTransaction) {
    E* player = E::getInstance();
    player->setTicket(kPrice - 1);
    EXPECT_FALSE(buyByTicket());

    const auto prizes = loadExchangeList();
    // One price more than the prizes cost, so the refusal at the end comes from the empty list and
    // not from a lack of tickets, and must take none.
    player->setTicket(kPrice * static_cast<int>(prizes.size() + 1));
    for (const TicketExchangeItem& prize : prizes) {
        const ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(prize.itemId);
        const int coins = player->getCoin();
        const int owned = item ? item->getOwnNum() : 0;
        EXPECT_FALSE(player->hasDiaMachine());
        if (prize.id <= 2)
            expectAllOrNothing([] { return buyByTicket().has_value(); });
        else
            EXPECT_EQ(buyByTicket().value().id, prize.id);
        EXPECT_TRUE(NewFlagManager::getInstance()->isNew(newflag::kTicketItem(prize.id + 1)));
        if (const ConsumableItem* bought = ConsumableItemManager::getInstance()->getItem(prize.itemId)) {
            EXPECT_EQ(player->getCoin(), coins + bought->getCoinNum());
            // A coin pack pays out at once and is never owned, while another item adds its number
            // to the stock.
            EXPECT_EQ(bought->getOwnNum(), bought->isCoinPack() ? 0 : owned + prize.num);
        }
    }
    EXPECT_TRUE(player->hasDiaMachine());
    EXPECT_FALSE(buyByTicket());
    EXPECT_EQ(player->getTicket(), kPrice);
}

TEST_F(TicketExchangeTest, AMachineBroughtAlongIsNotOfferedAgain) {
    SystemData().setIsRestoredAnotherOsOwnDiaMachine(1);
    for (const TicketExchangeItem& prize : loadExchangeList())
        EXPECT_NE(prize.itemId.get(), TicketExchangeItem::kDiaMachine);
}

} // namespace
} // namespace bramfin::test
