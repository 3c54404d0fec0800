/*
 * Runs a shop list for the scenes derived from it. addGoods stores the records and hands the scene
 * to the table as its data source; the table then asks for rows by index, and makeRow of the
 * derived scene builds them.
 */
#include "game/shop/counters/CounterScene.h"

#include "game/data/database/Buyable.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/TutorialStatus.h"

namespace bramfin {

void CounterScene::onEnterTransitionDidFinish() {
    TownDetailSceneBase::onEnterTransitionDidFinish();
    if (!help_ || !TutorialStatus::isUnlockTutorialDone(help_->first, true))
        return;
    // A help that cannot be made is not marked as shown, so that the next entry offers it again.
    TutorialPopup* help = TutorialPopup::create(help_->second);
    // The flag is touched only after the popup has opened.
    if (!help)
        return;
    help->open();
    TutorialStatus::setUnlockTutorialDone(help_->first, false);
}

TableView* CounterScene::addGoods(std::vector<Buyable*> goods, Size cellSize) {
    // The list and the cell size are stored before the table is made, because the table reads both
    // through this scene.
    goods_ = std::move(goods);
    cellSize_ = cellSize;
    return addTable(this);
}

rill::extension::TableViewCell* CounterScene::tableCellAtIndex(TableView* table, int index) {
    return makeRow(table, *goods_.at(index), cellSize_);
}

std::function<void()> clearMarksOf(newflag::PerRecord marks, std::function<std::vector<Buyable*>()> goods) {
    // The goods are looked up when the returned function runs, not when it is made, so records
    // added in between are included. Their keys are cleared in one call.
    return [marks, goods = std::move(goods)] {
        std::vector<std::string> keys;
        for (const Buyable* record : goods())
            keys.push_back(marks(record->getTypeId()));
        NewFlagManager::getInstance()->clearItemFlags(keys);
    };
}

std::string describeLeagueReward(int competitionId) {
    const Competition* match = CompetitionManager::getInstance()->getCompetition(competitionId);
    // An unknown match or league leads to the "not for sale" words instead of a null access.
    const League* league = match ? LeagueManager::getInstance()->getLeague(match->getLeagueId()) : nullptr;
    if (!league)
        return text("special_shop_cell_not_for_sale", "非売品だよ");
    return format(text("support_zelkie_shop_cell_locked", "%sをクリアで\n手に入るよ"), league->getDisplayName());
}

} // namespace bramfin
