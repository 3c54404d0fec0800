#pragma once

#include "game/data/items/TicketExchangeUtils.h"
#include "game/shop/dia/DiaShopPage.h"

namespace bramfin {

/// A prize of the ticket exchange: received, next in line, or still locked.
class TicketShopCell : public GoodsCell {
public:
    void setup(const TicketExchangeItem& prize, Size cellSize, TableView* table);
};

/// The dia shop's page of the ticket exchange.
class TicketShopLayer : public DiaShopPage {
public:
    static TicketShopLayer* create() { return rill::make<TicketShopLayer>(); }
    bool init() override;

    /// The next prize then counts as seen.
    void onExit() override;

private:
    void refresh() override;
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(prizes_.size()); }
    rill::extension::TableViewCell* tableCellAtIndex(TableView* table, int index) override;

    std::vector<TicketExchangeItem> prizes_;
};

} // namespace bramfin
