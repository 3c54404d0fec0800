#pragma once

#include "game/data/player/NewFlagManager.h"
#include "game/shop/GoodsCell.h"
#include "game/ui/town/TownDetailSceneBase.h"
#include "game/ui/tutorial/TutorialPopup.h"

#include <optional>
#include <vector>

namespace bramfin {

class Buyable;

/// A shop's list of one kind of goods.
class CounterScene : public TownDetailSceneBase, private rill::extension::TableViewDataSource {
public:
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    /// The goods belong to their managers. Where the kind of their NEW marks is given, the marks count as seen once
    /// the player leaves.
    TableView* addGoods(std::vector<Buyable*> goods, Size cellSize, newflag::PerRecord newFlags = {});

    /// Shows a help popup on entry, unless that one-time flag says that it has been shown.
    void setHelp(int flagId, TutorialPopupType type) { help_ = {flagId, type}; }

    virtual GoodsCell* makeRow(TableView* table, Buyable& goods, Size cellSize) = 0;

private:
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(goods_.size()); }
    Size cellSizeForTable(TableView*) override { return cellSize_; }
    rill::extension::TableViewCell* tableCellAtIndex(TableView* table, int index) override;

    std::vector<Buyable*> goods_;
    Size cellSize_;
    newflag::PerRecord newFlags_;
    std::optional<std::pair<int, TutorialPopupType>> help_;
};

template <std::derived_from<Buyable> Goods>
std::vector<Buyable*> asGoods(const std::vector<Goods*>& records) {
    return {records.begin(), records.end()};
}

/// What a row says of a prize that comes with a match.
std::string describeLeagueReward(int competitionId);

} // namespace bramfin
