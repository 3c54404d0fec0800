#pragma once

#include "game/ui/town/TownChildScene.h"

namespace bramfin {

/// The town's page of the coin shop, with its counters for foods and trainings.
class ShopScene : public TownChildScene {
public:
    static ShopScene* create() { return rill::make<ShopScene>(); }
    bool init() override;
};

/// The town's page of the special shop, which sells support creatures, decorations and items for dia.
class SpecialShopScene : public TownChildScene {
public:
    static SpecialShopScene* create() { return rill::make<SpecialShopScene>(); }
    bool init() override;
};

} // namespace bramfin
