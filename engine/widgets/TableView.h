#pragma once

#include "engine/widgets/ScrollView.h"

#include <memory>
#include <set>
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

    /// For a table whose cells differ in size.
    virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// Fills a cell for the entry: one from `TableView::dequeueCell` if there is one, else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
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

    /// The data source is asked for the first cells before these return.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize) {
        return create(dataSource, viewSize, nullptr);
    }
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container);

    ~TableView() override;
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
    /// Zooming changes nothing that the table shows.
    void scrollViewDidZoom(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    bool isTopDown() const { return vordering_ == VerticalFillOrder::TOP_DOWN; }
    int cellCount();
    void updateCellPositions();
    /// Also scrolls to the start, which brings the first cells into view, where the direction has changed.
    void updateContentSize();
    Vec2 cellOriginForIndex(int index);
    /// The entry at a point of the container: the first for a point before it, -1 for a point past the last.
    int indexFromOffset(Vec2 offset);
    int searchIndexForOffset(float offset, int count) const;
    /// Answers as `tellDelegate` does.
    bool moveCellOutOfSight(TableViewCell* cell);
    void unhighlightTouchedCell();

    /// Calls the delegate, if any. False if that took the table off the screen, for then the delegate and the data
    /// source may be gone. The caller keeps the table alive.
    template <class Call>
    bool tellDelegate(Call call);

    /// Under a finger that may yet be a tap. Not held: it is let go of as soon as its cell is recycled.
    TableViewCell* touchedCell_ = nullptr;
    VerticalFillOrder vordering_ = VerticalFillOrder::BOTTOM_UP;
    /// The entries of the cells in use.
    std::unique_ptr<std::set<int>> indices_;
    std::vector<float> cellsPositions_; ///< Where each cell begins along the list, then where the last one ends.
    /// Children of the container, in order of entry whenever `isUsedCellsDirty_` is clear.
    Vector<TableViewCell*> cellsUsed_;
    Vector<TableViewCell*> cellsFreed_; ///< Oldest first.
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableViewDelegate_ = nullptr;
    /// The direction for which the content was last measured.
    Direction oldDirection_ = Direction::NONE;
    bool isUsedCellsDirty_ = false;
};

} // namespace rill::extension
