#pragma once

#include "game/home/menu/ListPopup.h"

#include <vector>

namespace bramfin {

class ConsumableItem;

struct ItemBagRow {
    int typeId = 0;
    std::string name;
    std::string description;
    int count = 0;
};

class ConsumableItemPopupCell : public rill::extension::TableViewCell {
public:
    /// Keeps the row and the size, and lays the cell out.
    void setData(const ItemBagRow& row, Size size);

private:
    void layoutContents();

    ItemBagRow row_;
    Size size_;
};

/// The bag: the items that the player owns, to be used with a tap, and below them the Stillrock, which is only kept.
class ConsumableItemPopup : public TablePopup {
public:
    static ConsumableItemPopup* create() { return rill::make<ConsumableItemPopup>(); }
    bool init() override;

    Size cellSizeForTable(TableView* table) override { return TablePopup::cellSizeForTable(table); }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

    virtual TableView* getTableView() const { return tableView_; }
    virtual void setTableView(TableView* table) { tableView_ = table; }

private:
    void refreshRows();
    void useItem(ConsumableItem& item);

    std::vector<ItemBagRow> rows_;
    rill::RefPtr<TableView> tableView_;
};

} // namespace bramfin
