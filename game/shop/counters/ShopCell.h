#pragma once

#include "game/shop/GoodsCell.h"

namespace bramfin {

class Upgradable;

/// A food or a training in the coin shop. There are fifty levels to buy, so its button asks no question.
class ShopCell : public GoodsCell {
public:
    void setup(Upgradable& goods, Size cellSize, TableView* table);

private:
    void showLocked(const Upgradable& goods);
    void showLevel(const Upgradable& goods);
    void showPower(const Upgradable& goods);
    void celebrate();
    static void buy(Upgradable& goods, TableView* table, int row);
};

} // namespace bramfin
