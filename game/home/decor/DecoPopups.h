#pragma once

#include "game/home/menu/ListPopup.h"

namespace bramfin {

class Deco;
class Field;
class ScrollViewEx;

/// Chooses what stands on one spot of the pond. After a change it posts "NotifDecoDidSelect" and closes.
class DecoSelectPopup : public ListPopup {
public:
    static DecoSelectPopup* create(int spot) { return rill::make<DecoSelectPopup>(spot); }
    using ListPopup::init;
    virtual bool init(int spot);
    virtual ScrollViewEx* getScrollView() const { return scrollView_; }
    virtual void setScrollView(ScrollViewEx* view) { scrollView_ = view; }

    /// Puts the decoration on the spot, says so, and closes.
    void place(int typeId);

private:
    /// Clears the news marks and closes: the close button, the back key and the end of a choice.
    void leave();
    Node* makeView();
    Node* makeRemoveRow();
    Node* makeDecoRow(const Deco& deco);
    void choose(const Deco& deco);
    void finish();

    int spot_ = 0;
    ScrollViewEx* scrollView_ = nullptr;
    Node* container_ = nullptr;
};

class DecoBgChangeCell : public rill::extension::TableViewCell {
public:
    void setData(int fieldId, Size size);
    /// Whether its field is the pond's background.
    bool isCurrent() const { return current_; }

private:
    Size size_;
    bool current_ = false;
};

/// Chooses among the player's fields. After a change it posts "NotifDecoFieldDidChange" and closes.
class DecoBgChangePopup : public TablePopup {
public:
    static DecoBgChangePopup* create() { return rill::make<DecoBgChangePopup>(); }
    bool init() override;

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(fields_.size()); }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

private:
    /// Clears the news marks and closes: the close button, the back key and the end of a choice.
    void leave();
    std::vector<Field*> fields_;
};

} // namespace bramfin
