#pragma once

#include "game/shop/GoodsCell.h"

namespace bramfin {

class Buyable;
class ConsumableItem;
class Deco;

/// A decoration or an item in the special shop.
class SpecialShopCell : public GoodsCell {
public:
    void setup(Buyable& goods, Size cellSize, TableView* table);

private:
    void showItem(ConsumableItem& item);
    void showDeco(Deco& deco);
    void addBuyButton(Buyable& goods, float y);
};

} // namespace bramfin
