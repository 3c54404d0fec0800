#pragma once

#include "engine/events/EventCustom.h"
#include "engine/widgets/TableView.h"
#include "game/shop/ShopManager.h"
#include "game/ui/town/TownDetailSceneBase.h"

#include <vector>

namespace bramfin {

class Buyable;

/// The coin shop's counter for foods or for trainings.
class ShopDetailScene : public TownDetailSceneBase,
                        public rill::extension::TableViewDataSource,
                        public rill::extension::TableViewDelegate {
public:
    using ShopType = ShopManager::ShopType;
    using TableView = rill::extension::TableView;

    /// The items must be of the counter's kind, and belong to their managers.
    static rill::Scene* createScene(ShopType shopType, std::vector<Buyable*> items) {
        return makeScene<ShopDetailScene>(shopType, std::move(items));
    }
    static ShopDetailScene* create(ShopType shopType, std::vector<Buyable*> items) {
        return rill::make<ShopDetailScene>(shopType, std::move(items));
    }

    ShopDetailScene();
    /// Takes its listeners away.
    ~ShopDetailScene() override;

    using TownDetailSceneBase::init;
    virtual bool init(ShopType shopType, std::vector<Buyable*> items);

    Size cellSizeForTable(TableView* table) override;
    rill::extension::TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    int numberOfCellsInTableView(TableView* table) override;
    /// The cells' own buttons take the taps.
    void tableCellTouched(TableView*, rill::extension::TableViewCell*) override {}
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

    virtual TableView* getTableView() const { return tableView_; }
    /// Holds on to the new view, and lets the old one go.
    virtual void setTableView(TableView* tableView) { tableView_ = tableView; }

    /// Shows the counter's help, on the first visit only.
    void onEnterTransitionDidFinish() override;

private:
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPosition_;
    std::vector<rill::EventListenerCustom*> listeners_;
    RefPtr<TableView> tableView_;
    std::vector<Buyable*> items_;
    Size cellSize_{640, 150};
    ShopType shopType_ = ShopType::Food;
};

} // namespace bramfin
