/*
 * Leads to the town and the dia popups, and also holds the one step of the item manager that needs
 * a shop scene.
 */
#include "game/data/items/ConsumableItemManager.h"
#include "game/shop/counters/SpecialShopDetailScene.h"
#include "game/shop/dia/DiaShopBaseLayer.h"
#include "game/shop/tickets/DiaMachinePopup.h"
#include "game/shop/town/TownScene.h"
#include "game/ui/Router.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin::router {

rill::Scene* townScene(int tab) {
    return TownScene::createScene(tab);
}

void openDiaShop(std::function<void()> onClosed) {
    // Without a shop popup nothing opens, and onClosed is dropped uncalled.
    if (DiaShopBaseLayer* shop = DiaShopBaseLayer::create())
        shop->open(std::move(onClosed));
}

void openDiaMachine() {
    if (DiaMachinePopup* machine = DiaMachinePopup::create())
        machine->open();
}

} // namespace bramfin::router

namespace bramfin {

// Defined beside the routes because it needs the shop's scene, which the manager's own data code
// can then do without.
void ConsumableItemManager::openItemShop() const {
    fadeToScene(SpecialShopDetailScene::createScene(SpecialShopDetailScene::Tab::Items), 0.6f);
}

} // namespace bramfin
