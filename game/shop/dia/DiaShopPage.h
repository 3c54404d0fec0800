#pragma once

#include "game/shop/GoodsCell.h"

namespace bramfin {

/// One page in the window of the dia shop: what the player holds, a list, and a footnote. It belongs at the window's
/// origin, and shows the save anew whenever a pack has been credited.
class DiaShopPage : public Node, private rill::extension::TableViewDataSource {
public:
    /// Asks for the rows, so a subclass calls it once it has them.
    bool init() override;

protected:
    static constexpr Size kCellSize{580, 150};

    virtual void refresh() = 0;

    TableView* getTable() const { return table_; }
    void setHolding(std::string_view amount, std::string_view icon);
    void setFootnote(std::string_view words) { footnote_->setString(words); }

    /// Brings a row to the top, or as near as it can come.
    void scrollToRow(int row);

private:
    Size cellSizeForTable(TableView*) override { return kCellSize; }

    TableView* table_ = nullptr;
    Node* holding_ = nullptr;
    Label* footnote_ = nullptr;
};

/// So many of an item, in words.
std::string describeItems(int itemId, int count);

} // namespace bramfin
