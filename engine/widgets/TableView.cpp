#include "engine/widgets/TableView.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace rill::extension {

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
        table->updateCellPositions();
        table->updateContentSize();
    }
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container))
        return false;
    setDirection(Direction::Vertical);
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (std::exchange(vordering_, order) != order && !cellsUsed_.empty())
        reloadData();
}

void TableView::reloadData() {
    const RefPtr<TableView> keepAlive(this);
    while (!cellsUsed_.empty()) {
        if (!moveCellOutOfSight(cellsUsed_.begin()->first))
            return;
    }
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0)
        scrollViewDidScroll(this);
}

int TableView::cellCount() {
    // Until the next reload the data source may count more entries than were measured, or fewer.
    const int measured = static_cast<int>(cellsPositions_.size()) - 1;
    return dataSource_ ? std::clamp(dataSource_->numberOfCellsInTableView(this), 0, measured) : 0;
}

void TableView::updateCellPositions() {
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    cellsPositions_ = {0};
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        cellsPositions_.push_back(cellsPositions_.back() + (isHorizontal() ? size.width : size.height));
    }
}

void TableView::updateContentSize() {
    const float length = cellsPositions_.back();
    const Size content = isHorizontal() ? Size(length, getViewSize().height) : Size(getViewSize().width, length);
    setContentSize(cellsPositions_.size() > 1 ? content : Size());
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

Vec2 TableView::cellOriginForIndex(int index) {
    Vec2 origin = isHorizontal() ? Vec2(cellsPositions_[index], 0) : Vec2(0, cellsPositions_[index]);
    if (isTopDown())
        origin.y = getContentSize().height - origin.y - dataSource_->tableCellSizeForIndex(this, index).height;
    return origin;
}

std::optional<int> TableView::indexFromOffset(Vec2 point, int count) const {
    if (isTopDown())
        point.y = getContentSize().height - point.y;
    const float distance = std::max(isHorizontal() ? point.x : point.y, 0.0f);

    for (int low = 0, high = count - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (distance < cellsPositions_[middle])
            high = middle - 1;
        else if (distance > cellsPositions_[middle + 1])
            low = middle + 1;
        else
            return middle;
    }
    return std::nullopt;
}

void TableView::scrollViewDidScroll(ScrollView* /*view*/) {
    const RefPtr<TableView> keepAlive(this);
    if (cellCount() > 0 && tellDelegate([this](auto& delegate) { delegate.scrollViewDidScroll(this); }))
        showCellsInView();
}

void TableView::showCellsInView() {
    const Size size(getViewSize().width / container_->getScaleX(), getViewSize().height / container_->getScaleY());
    const Rect inView(-getContentOffset(), size);
    const int count = cellCount();
    const int first = indexFromOffset({inView.getMinX(), isTopDown() ? inView.getMaxY() : inView.getMinY()}, count)
                          .value_or(count - 1);
    const int last = indexFromOffset({inView.getMaxX(), isTopDown() ? inView.getMinY() : inView.getMaxY()}, count)
                         .value_or(count - 1);

    // Recycling comes first, so that the cells that leave can be used for those that arrive. A cell whose entry the
    // data source no longer counts goes too, rather than stay on the container for good.
    while (!cellsUsed_.empty()) {
        const int front = cellsUsed_.begin()->first;
        const int back = cellsUsed_.rbegin()->first;
        if (front >= first && back <= last)
            break;
        if (!moveCellOutOfSight(front < first ? front : back))
            return;
    }
    for (int index = first; index <= last; ++index) {
        if (!cellsUsed_.contains(index))
            updateCellAtIndex(index);
    }
}

bool TableView::moveCellOutOfSight(int index) {
    // Off the list before the delegate hears of it, as the delegate may reload the table.
    // A cell that leaves under the finger can no longer be tapped: it will show another entry, or none.
    const RefPtr<TableViewCell> cell = cellsUsed_.extract(index).mapped();
    if (cell == touchedCell_)
        touchedCell_.reset();
    const bool stillShown = tellDelegate([&](auto& delegate) { delegate.tableCellWillRecycle(this, cell); });

    cellsFreed_.pushBack(cell);
    cell->reset();
    if (cell->getParent() == container_)
        container_->removeChild(cell, true);
    return stillShown;
}

void TableView::updateCellAtIndex(int index) {
    const RefPtr<TableView> keepAlive(this);
    if (index < 0 || index >= cellCount())
        return;
    if (cellsUsed_.contains(index) && !moveCellOutOfSight(index))
        return;
    if (cellsUsed_.contains(index))
        return;

    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    if (!cell)
        return;
    cell->setAnchorPoint({});
    cell->setPosition(cellOriginForIndex(index));
    cell->setIdx(index);
    cellsUsed_[index] = cell;
    if (cell->getParent() != container_)
        addChild(cell);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cellsUsed_.find(index);
    return found != cellsUsed_.end() ? found->second.get() : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty())
        return nullptr;
    TableViewCell* cell = cellsFreed_.front();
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

    // Only a touch that the view takes picks a cell: a refused one gets no end, and would let the first finger's
    // lift tap the cell under the second.
    if (claimed && touches_.size() == 1) {
        const auto index = indexFromOffset(container_->convertTouchToNodeSpace(touch), cellCount());
        touchedCell_ = index ? cellAtIndex(*index) : nullptr;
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
    if (isTouchMoved())
        unhighlightTouchedCell();
}

// The finger is let go of even by a hidden table, so that it holds no cell and no touch afterwards. A tap counts
// where the finger is lifted on the table as it is seen, its size scaled with the nodes above it, so that a finger
// lifted beside a table in a shrunken parent taps nothing.
void TableView::onTouchEnded(Touch* touch, Event* event) {
    const RefPtr<TableView> keepAlive(this);
    const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && isVisible() && getViewRect().containsPoint(touch->getLocation()) &&
        tellDelegate([&](auto& delegate) { delegate.tableCellUnhighlight(this, cell); }))
        tellDelegate([&](auto& delegate) { delegate.tableCellTouched(this, cell); });
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    unhighlightTouchedCell();
}

void TableView::unhighlightTouchedCell() {
    const RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && tableViewDelegate_)
        tableViewDelegate_->tableCellUnhighlight(this, cell);
}

} // namespace rill::extension
