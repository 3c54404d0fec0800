#pragma once

#include "game/data/player/NewFlagManager.h"
#include "game/shop/GoodsCell.h"
#include "game/ui/town/TownDetailSceneBase.h"
#include "game/ui/tutorial/TutorialPopup.h"

#include <functional>
#include <optional>
#include <vector>

namespace bramfin {

class Buyable;

/// A shop's list of one kind of goods.
class CounterScene : public TownDetailSceneBase, private rill::extension::TableViewDataSource {
public:
    void onEnterTransitionDidFinish() override;

protected:
    /// The goods belong to their managers. Their rows' NEW marks are for the shop's page to clear, once the player is
    /// back there (`clearMarksOf`).
    TableView* addGoods(std::vector<Buyable*> goods, Size cellSize);

    /// Shows a help popup on entry, unless that one-time flag says that it has been shown.
    void setHelp(int flagId, TutorialPopupType type) { help_ = {flagId, type}; }

    virtual GoodsCell* makeRow(TableView* table, Buyable& goods, Size cellSize) = 0;

private:
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(goods_.size()); }
    Size cellSizeForTable(TableView*) override { return cellSize_; }
    rill::extension::TableViewCell* tableCellAtIndex(TableView* table, int index) override;

    std::vector<Buyable*> goods_;
    Size cellSize_;
    std::optional<std::pair<int, TutorialPopupType>> help_;
};

template <std::derived_from<Buyable> Goods>
std::vector<Buyable*> asGoods(const std::vector<Goods*>& records) {
    return {records.begin(), records.end()};
}

/// Clears the NEW marks of the goods that the function gives when it is called.
std::function<void()> clearMarksOf(newflag::PerRecord marks, std::function<std::vector<Buyable*>()> goods);

/// What a row says of a prize that comes with a match.
std::string describeLeagueReward(int competitionId);

} // namespace bramfin
