#pragma once

#include "game/shop/GoodsCell.h"

namespace bramfin {

class SupportZelkie;

/// A support creature in its shop. It is bought once for dia, or won in a league, and then ranked up for candy.
class SupportZelkieShopCell : public GoodsCell {
public:
    void setup(SupportZelkie& creature, Size cellSize, TableView* table);

private:
    /// Fills the card.
    void makeCell(SupportZelkie& creature);
    void addActionButton(SupportZelkie& creature);
    static void buy(SupportZelkie& creature, TableView* table);
};

} // namespace bramfin
