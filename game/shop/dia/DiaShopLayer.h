/*
 * Declares the page of packs and its rows; the page is also the delegate of the buying popups it
 * opens.
 */
#pragma once

#include "game/shop/dia/DiaShopBuyPopupBase.h"
#include "game/shop/dia/DiaShopPage.h"

namespace bramfin {

/// A pack in the dia shop.
class DiaShopCell : public GoodsCell {
public:
    void setup(const InAppPurchaseManager::IAPItemData& item, Size cellSize, TableView* table, const OnTap& onTap);

private:
    void addCountdown();
};

/// The dia shop's page of packs.
class DiaShopLayer : public DiaShopPage, private DiaShopBuyPopupDelegate {
public:
    static DiaShopLayer* create() { return rill::make<DiaShopLayer>(); }
    bool init() override;

private:
    void offer(const InAppPurchaseManager::IAPItemData& item);
    void didBuy(const InAppPurchaseManager::IAPItemData& item) override;
    void refresh() override;
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(items_.size()); }
    rill::extension::TableViewCell* tableCellAtIndex(TableView* table, int index) override;

    // The rows as the table last saw them. The table's count and its cells both come from here, so
    // a change in the number of rows must be followed by a reload.
    std::vector<InAppPurchaseManager::IAPItemData> items_;
};

} // namespace bramfin
