#pragma once

#include "game/shop/counters/CounterScene.h"

namespace bramfin {

/// The special shop's counter for decorations or for items. What cannot be bought is listed last.
class SpecialShopDetailScene : public CounterScene {
public:
    enum class Tab { Decorations = 2, Items = 4 };

    /// The goods must be of the tab's kind.
    static rill::Scene* createScene(Tab tab, std::vector<Buyable*> goods) {
        return makeScene<SpecialShopDetailScene>(tab, std::move(goods));
    }

    /// With all goods of that kind.
    static rill::Scene* createScene(Tab tab);

    using CounterScene::init;
    bool init(Tab tab, std::vector<Buyable*> goods);

private:
    GoodsCell* makeRow(TableView* table, Buyable& goods, Size cellSize) override;
};

} // namespace bramfin
