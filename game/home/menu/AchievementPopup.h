#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/ScopedListener.h"
#include "engine/widgets/TableView.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class AchievementData;
class MyMenuItem;

/// One achievement: how far it has come, and the button that claims its reward.
class AchievementCell : public rill::extension::TableViewCell {
public:
    void setData(AchievementData* data, Size size);
    /// The cell's button answers only within `table`: a row scrolled out of it is hidden, not gone.
    void setTouchArea(Node* table) { table_ = table; }

private:
    void refresh();
    void makeNormalView();
    /// For the achievement that counts the rewards of all the others.
    void makeAllCountView();
    void addClaimButton(Node* parent, std::string_view file, Vec2 position, Vec2 captionPosition);
    void getReward(MyMenuItem* button);

    AchievementData* data_ = nullptr;
    Size cellSize_;
    Node* table_ = nullptr;
    /// Held by the all-count view, which follows every claim; let go when another is made and with the cell.
    rill::ScopedListener rewardListener_;
};

/// Every achievement, with what it is worth, in a list of rows.
class AchievementPopup : public PopupBaseLayer,
                         public rill::extension::TableViewDataSource,
                         public rill::extension::TableViewDelegate {
public:
    using TableView = rill::extension::TableView;
    using TableViewCell = rill::extension::TableViewCell;

    static AchievementPopup* create() { return rill::make<AchievementPopup>(); }
    bool init() override;

    virtual TableView* getTableView() const { return tableView_.get(); }
    virtual void setTableView(TableView* table) { tableView_ = table; }

    Size cellSizeForTable(TableView*) override { return cellSize_; }
    int numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    /// Only the button in a row answers.
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

private:
    rill::RefPtr<TableView> tableView_;
    Size cellSize_{592, 190};
};

} // namespace bramfin
