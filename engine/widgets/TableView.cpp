/*
 * Keeps cells only for the entries that lie in the window, and fills them from the data source as
 * the list scrolls. Measuring turns the entry sizes into running sums, which serve both to place a
 * cell and to find the entry at a point. The table is its own scroll delegate: when the container
 * moves, cells that have left are recycled first, then missing ones are asked for. A delegate call
 * may take the table off the screen, so code that would go on to ask the data source first checks
 * that the table still runs.
 */
#include "engine/widgets/TableView.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace rill::extension {

// Compares before and after the call: a table that was not running to begin with, as when it is
// filled before it joins a scene, still gives true. Only a call that stops a running table gives
// false.
template <class Call>
bool TableView::tellDelegate(Call call) {
    const bool wasRunning = isRunning();
    if (tableViewDelegate_)
        call(*tableViewDelegate_);
    return isRunning() || !wasRunning;
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = make<TableView>(&TableView::initWithViewSize, viewSize, container);
    if (table) {
        table->setDataSource(dataSource);
        // Positions come first, because the content size is read from them and the entry count is
        // capped by how many were measured.
        table->updateCellPositions();
        table->updateContentSize();
    }
    return table;
}

TableView::~TableView() {
    indices_.reset();
    cellsUsed_.clear();
    cellsFreed_.clear();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container))
        return false;
    indices_ = std::make_unique<std::set<int>>();
    vordering_ = VerticalFillOrder::BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // The base call is named because `setDelegate` here takes the table's own delegate. Scrolling
    // thus reaches `scrollViewDidScroll` below, which passes it on.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (vordering_ == order)
        return;
    vordering_ = order;
    // Positions are measured from the start of the list in either order, so without cells there is
    // nothing to place again.
    if (!cellsUsed_.empty())
        reloadData();
}

void TableView::reloadData() {
    const RefPtr<TableView> keepAlive(this);
    // Matches no real direction, so `updateContentSize` is bound to scroll back to the start.
    oldDirection_ = Direction::NONE;
    // Walks a copy, since the delegate may change the cells in use during the loop.
    for (TableViewCell* cell : Vector(cellsUsed_)) {
        if (cell == touchedCell_)
            touchedCell_ = nullptr;
        if (!tellDelegate([&](auto& delegate) { delegate.tableCellWillRecycle(this, cell); }))
            return;
        cellsFreed_.pushBack(cell);
        cell->reset();
        if (cell->getParent() == container_)
            container_->removeChild(cell, true);
    }
    // Both records are emptied before measuring, because the scroll in `updateContentSize` may
    // already bring in new cells. The last call then adds only those still missing.
    indices_->clear();
    cellsUsed_.clear();
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0)
        scrollViewDidScroll(this);
}

// Until the next reload the data source may count more entries than were measured, and no cell may be looked for
// beyond those.
int TableView::cellCount() {
    // There is one position more than there are entries. Before the first measuring the list is
    // empty, which gives -1 and is raised to 0 below.
    const int measured = static_cast<int>(cellsPositions_.size()) - 1;
    return dataSource_ ? std::clamp(dataSource_->numberOfCellsInTableView(this), 0, std::max(measured, 0)) : 0;
}

void TableView::updateCellPositions() {
    const int count = dataSource_ ? std::max(dataSource_->numberOfCellsInTableView(this), 0) : 0;
    // Heights of 40, 60 and 50 give 0, 40, 100, 150: entry i lies between positions i and i + 1,
    // and the last value is the total length.
    cellsPositions_.resize(count + 1, 0);
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        cellsPositions_[index] = sum;
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        sum += isHorizontal() ? size.width : size.height;
    }
    cellsPositions_[count] = sum;
}

void TableView::updateContentSize() {
    Size size;
    if (const int count = cellCount(); count > 0) {
        const float total = cellsPositions_[count];
        size = isHorizontal() ? Size(total, getViewSize().height) : Size(getViewSize().width, total);
    }
    setContentSize(size);
    if (getDirection() != oldDirection_) {
        setContentOffset(isHorizontal() ? Vec2::ZERO : Vec2(0, minContainerOffset().y));
        oldDirection_ = getDirection();
    }
}

Vec2 TableView::cellOriginForIndex(int index) {
    Vec2 origin = isHorizontal() ? Vec2(cellsPositions_[index], 0) : Vec2(0, cellsPositions_[index]);
    // Positions count down from the top here, while a node is placed by its bottom. In a content
    // of 150, a cell that begins at 40 and is 60 high gets y = 150 - 40 - 60 = 50.
    if (isTopDown())
        origin.y = getContentSize().height - origin.y - dataSource_->tableCellSizeForIndex(this, index).height;
    return origin;
}

int TableView::indexFromOffset(Vec2 offset) {
    if (isTopDown())
        offset.y = getContentSize().height - offset.y;
    const int count = cellCount();
    int index = searchIndexForOffset(isHorizontal() ? offset.x : offset.y, count);
    if (index == -1)
        return -1;
    index = std::max(index, 0);
    // An empty table ends here as well: the search gives 0, which is above -1, so the answer is
    // -1.
    return index > count - 1 ? -1 : index;
}

// A value on the boundary of two cells belongs to whichever of them the halving meets first.
int TableView::searchIndexForOffset(float offset, int count) const {
    if (count == 0)
        return 0;
    int low = 0;
    int high = count - 1;
    while (high >= low) {
        const int middle = low + (high - low) / 2;
        if (offset >= cellsPositions_[middle] && offset <= cellsPositions_[middle + 1])
            return middle;
        if (offset < cellsPositions_[middle])
            high = middle - 1;
        else
            low = middle + 1;
    }
    // A value before the first cell drives `high` below 0 and leaves `low` at 0; one past the last
    // leaves `low` at `count`. With positions 0, 40, 100, 150, a value of 120 passes cell 1 and is
    // found in cell 2.
    return low <= 0 ? 0 : -1;
}

void TableView::scrollViewDidScroll(ScrollView* /*view*/) {
    const RefPtr<TableView> keepAlive(this);
    const int count = cellCount();
    if (count == 0)
        return;
    // The recycling below looks only at the front and the back, which works only while the cells
    // are in order of entry.
    if (isUsedCellsDirty_) {
        std::sort(cellsUsed_.begin(), cellsUsed_.end(),
                  [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
        isUsedCellsDirty_ = false;
    }
    if (!tellDelegate([this](auto& delegate) { delegate.scrollViewDidScroll(this); }))
        return;

    // The window measured in the container's units: 100 points at a scale of 2 cover 50.
    const Vec2 viewInContainer(getViewSize().width / container_->getScaleX(),
                               getViewSize().height / container_->getScaleY());
    Vec2 offset = -getContentOffset();
    // The first entry in view is at the top edge when filling downwards, else at the bottom. With
    // a content of 150, a view of 100 and an offset of -50, the top edge is 50 + 100 = 150, which
    // is 0 from the top and so entry 0.
    if (isTopDown())
        offset.y += viewInContainer.y;
    int start = indexFromOffset(offset);
    if (start == -1)
        start = count - 1;
    offset.y += isTopDown() ? -viewInContainer.y : viewInContainer.y;
    offset.x += viewInContainer.x;
    int end = indexFromOffset(offset);
    // An edge past the last cell, as when the list is pulled beyond its end, stands for the last
    // entry.
    if (end == -1)
        end = count - 1;

    // Recycling comes first, so that the cells that leave can be used for those that arrive.
    while (!cellsUsed_.empty() && cellsUsed_.front()->getIdx() < start) {
        if (!moveCellOutOfSight(cellsUsed_.front()))
            return;
    }
    while (!cellsUsed_.empty() && cellsUsed_.back()->getIdx() <= std::max(count - 1, 0) &&
           cellsUsed_.back()->getIdx() > end) {
        if (!moveCellOutOfSight(cellsUsed_.back()))
            return;
    }
    for (int index = start; index <= end; ++index) {
        if (!indices_->contains(index))
            updateCellAtIndex(index);
    }
}

void TableView::scrollViewDidZoom(ScrollView* /*view*/) {}

// A cell that leaves under the finger can no longer be tapped: it will show another entry, or none.
bool TableView::moveCellOutOfSight(TableViewCell* cell) {
    const RefPtr<TableViewCell> held(cell);
    if (cell == touchedCell_)
        touchedCell_ = nullptr;
    // The delegate is told while the cell still has its index and its place in the container. The
    // bookkeeping after it is finished even if the table has left the screen.
    const bool stillShown = tellDelegate([&](auto& delegate) { delegate.tableCellWillRecycle(this, cell); });
    cellsFreed_.pushBack(cell);
    cellsUsed_.eraseObject(cell);
    isUsedCellsDirty_ = true;
    // Must come before `reset`, which wipes the index that is erased here.
    indices_->erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == container_)
        container_->removeChild(cell, true);
    return stillShown;
}

void TableView::updateCellAtIndex(int index) {
    const RefPtr<TableView> keepAlive(this);
    const int count = cellCount();
    // Any index below 0 is refused as -1 is, for the data source would be asked for it.
    if (index < 0 || count == 0 || index > count - 1)
        return;
    // The old cell is given up first, so the data source may get it back from `dequeueCell`.
    if (TableViewCell* used = cellAtIndex(index); used && !moveCellOutOfSight(used))
        return;

    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    // An entry without a cell is not recorded, so the next scroll asks for it again.
    if (!cell)
        return;
    // The origin computed for the cell is its bottom left corner.
    cell->setAnchorPoint({});
    cell->setPosition(cellOriginForIndex(index));
    cell->setIdx(index);
    if (cell->getParent() != container_)
        addChild(cell);
    cellsUsed_.pushBack(cell);
    indices_->insert(index);
    // The cell was appended at the end, whatever its index.
    isUsedCellsDirty_ = true;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    if (!indices_->contains(index))
        return nullptr;
    const auto found = std::find_if(cellsUsed_.begin(), cellsUsed_.end(),
                                    [index](const TableViewCell* cell) { return cell->getIdx() == index; });
    return found != cellsUsed_.end() ? *found : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty())
        return nullptr;
    TableViewCell* cell = cellsFreed_.front();
    // The list may hold the last reference, so the cell is retained before it is erased; the
    // autorelease spares the caller from releasing it.
    cell->retain();
    cell->autorelease();
    cellsFreed_.erase(0);
    return cell;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisibleWithAncestors())
        return false;
    const RefPtr<TableView> keepAlive(this);
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    // Only a lone finger can tap. A second one takes the highlight away.
    if (touches_.size() == 1) {
        const int index = indexFromOffset(container_->convertTouchToNodeSpace(touch));
        touchedCell_ = index == -1 ? nullptr : cellAtIndex(index);
        if (touchedCell_ && tableViewDelegate_)
            tableViewDelegate_->tableCellHighlight(this, touchedCell_);
    } else {
        unhighlightTouchedCell();
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    const RefPtr<TableView> keepAlive(this);
    ScrollView::onTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved())
        unhighlightTouchedCell();
}

// The box of the table in its parent, with its corner taken to the world; the finger is let go of here, then in
// the scroll container.
void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible())
        return;
    const RefPtr<TableView> keepAlive(this);
    // The member is cleared before the delegate is called, and the local reference keeps the cell
    // through both calls even if the table is reloaded in between.
    if (const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr)) {
        Rect box = getBoundingBox();
        if (getParent())
            box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) &&
            tellDelegate([&](auto& delegate) { delegate.tableCellUnhighlight(this, cell); }))
            tellDelegate([&](auto& delegate) { delegate.tableCellTouched(this, cell); });
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    const RefPtr<TableView> keepAlive(this);
    ScrollView::onTouchCancelled(touch, event);
    unhighlightTouchedCell();
}

void TableView::unhighlightTouchedCell() {
    // Clearing the member first means that a repeated call does not unhighlight the same cell
    // twice.
    const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && tableViewDelegate_)
        tableViewDelegate_->tableCellUnhighlight(this, cell);
}

} // namespace rill::extension
