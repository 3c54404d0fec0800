#pragma once

#include "game/shop/GoodsCell.h"

namespace bramfin {

class SupportZelkie;

/// A support creature in its shop. It is bought once for dia, or won in a league, and then ranked up for candy.
class SupportZelkieShopCell : public GoodsCell {
public:
    /// Holds the creature, which the cell does not own, and builds the row for it.
    void setup(SupportZelkie& creature, Size cellSize, TableView* touchArea);

    /// Builds the row anew for the creature's state as it is now.
    virtual void makeCell();
    /// What the row's button does: a popup to buy, rank up or look at the creature, and what its answer sets off.
    void buy();

private:
    void addActionButton();

    SupportZelkie* creature_ = nullptr;
    Size cellSize_;
    /// The screen's table, where a tap on the button has to begin; not retained.
    TableView* touchArea_ = nullptr;
};

} // namespace bramfin
