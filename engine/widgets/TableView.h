#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>
#include <vector>

namespace rill::extension {

class TableView;

/// One row, or column, of a table. The same cell shows different entries as the table scrolls.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create() { return make<TableViewCell>(); }

    /// The entry shown, or `kNoIndex` while the cell is not in use.
    int getIdx() const { return idx_; }
    void setIdx(int index) { idx_ = index; }
    void reset() { idx_ = kNoIndex; }

private:
    int idx_ = kNoIndex;
};

/// Tells a table what it shows. After any change to the answers, call `TableView::reloadData`.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// For a table whose cells differ in size.
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
    /// Fills a cell for the entry: one from `TableView::dequeueCell` if there is one, else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

/// Hears of what happens to the cells of a table, and of its scrolling.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap. The delegate may close the screen that holds the table.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A scrolling list of any length, in which only the cells in view exist. It starts out vertical and bottom-up.
///
/// The data source and the delegate are not retained.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    /// The data source is asked for the first cells before this returns.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);

    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { tableViewDelegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return tableViewDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return vordering_; }

    /// Recycles every cell, measures the entries again and scrolls to the top, or the left.
    void reloadData();
    /// Has the data source fill one cell again.
    void updateCellAtIndex(int index);
    /// Null where that entry is not in view.
    TableViewCell* cellAtIndex(int index) const;
    /// The cell that left the view longest ago, autoreleased, or null.
    TableViewCell* dequeueCell();

    void scrollViewDidScroll(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    bool isTopDown() const { return vordering_ == VerticalFillOrder::TOP_DOWN; }
    int cellCount();
    void updateCellPositions();
    /// Also scrolls to the start, which brings the first cells into view.
    void updateContentSize();
    Vec2 cellOriginForIndex(int index);
    /// The entry at a point of the container: the first for a point before it, none for a point past the last.
    std::optional<int> indexFromOffset(Vec2 point, int count) const;
    void showCellsInView();
    /// Answers as `tellDelegate` does.
    bool moveCellOutOfSight(int index);
    void unhighlightTouchedCell();

    /// Calls the delegate, if any. False if that took the table off the screen, for then the delegate and the data
    /// source may be gone. The caller keeps the table alive.
    template <class Call>
    bool tellDelegate(Call call);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableViewDelegate_ = nullptr;
    VerticalFillOrder vordering_ = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> cellsPositions_{0}; ///< Where each cell begins along the list, then where the last one ends.
    std::map<int, RefPtr<TableViewCell>> cellsUsed_;
    Vector<TableViewCell*> cellsFreed_;
    RefPtr<TableViewCell> touchedCell_; ///< Under a finger that may yet be a tap.
};

} // namespace rill::extension
