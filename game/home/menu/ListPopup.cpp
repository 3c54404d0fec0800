/*
 * Fills the common list window and puts a table into it. The table asks this popup for its rows,
 * so a subclass needs its row data ready before it calls addTableWindow, and calls reloadRows
 * after changing it.
 */
#include "game/home/menu/ListPopup.h"

#include "game/home/menu/Fittings.h"
#include "game/ui/controls/MenuItemFile.h"

#include <algorithm>

namespace bramfin {

void ListPopup::addListWindow(const Heading& heading, Node* list, float height) {
    Node* window = addWindow({602, 808}, skin::kPopup, {kScreenCenter.x, height});
    place(window, bodyLabel(heading.title, 34), {heading.wordsX, heading.titleY});
    place(window, bodyLabel(heading.help, 26), {heading.wordsX, 692});
    place(window, headline(heading.headlineFile, heading.headline, heading.headlineIndent, heading.headlineHeight),
          {301, 625});
    place(window, list, {5, 21});
    place(window, MenuItemFile::createCloseButton([this] { dismiss(); }), {301, heading.closeY});
}

void TablePopup::addTableWindow(const Heading& heading, float rowHeight, float height) {
    // Set before the table exists, since cellSizeForTable answers with it.
    rowHeight_ = rowHeight;
    table_ = TableView::create(this, kListSize);
    table_->setDelegate(this);
    table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table_->reloadData();
    addListWindow(heading, table_, height);
}

void TablePopup::reloadRows() {
    // Offsets count from the bottom, which moves when a row goes.
    const float scrolled = table_->getContentOffset().y - table_->minContainerOffset().y;
    table_->reloadData();
    const float top = table_->minContainerOffset().y;
    // If the lowest offset goes from -426 to -326, an offset of -300 was 126 above it and becomes
    // -200. A lowest offset above 0 leaves no other choice.
    table_->setContentOffset({0, std::clamp(top + scrolled, top, std::max(top, 0.f))});
}

} // namespace bramfin
