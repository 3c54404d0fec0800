#pragma once

#include "game/shop/GoodsCell.h"
#include "game/shop/ShopManager.h"

namespace bramfin {

class Upgradable;

/// A food or a training in the coin shop. There are fifty levels to buy, so its button asks no question.
class ShopCell : public GoodsCell {
public:
    /// The goods must be of the counter's kind.
    void setup(Upgradable& goods, Size cellSize, ShopManager::ShopType shopType, TableView* table);

private:
    void showLocked(const Upgradable& goods, bool food);
    void showLevel(const Upgradable& goods);
    void showPower(const Upgradable& goods);
    void celebrate();
    static void buy(Upgradable& goods, bool food, TableView* table, int row);
};

} // namespace bramfin
