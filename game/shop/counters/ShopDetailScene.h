#pragma once

#include "game/shop/counters/CounterScene.h"

namespace bramfin {

enum class ShopType { Food = 0, Training = 1 };

/// The coin shop's counter for foods or for trainings.
class ShopDetailScene : public CounterScene {
public:
    /// The goods must be of the counter's kind.
    static rill::Scene* createScene(ShopType type, std::vector<Buyable*> goods) {
        return makeScene<ShopDetailScene>(type, std::move(goods));
    }

    using CounterScene::init;
    bool init(ShopType type, std::vector<Buyable*> goods);

private:
    GoodsCell* makeRow(TableView* table, Buyable& goods, Size cellSize) override;
};

} // namespace bramfin
