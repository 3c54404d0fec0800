#pragma once

#include "game/shop/counters/CounterScene.h"

namespace bramfin {

/// The special shop's counter for support creatures.
class SupportZelkieShopScene : public CounterScene {
public:
    static rill::Scene* createScene() { return makeScene<SupportZelkieShopScene>(); }
    bool init() override;

private:
    GoodsCell* makeRow(TableView* table, Buyable& goods, Size cellSize) override;
};

} // namespace bramfin
