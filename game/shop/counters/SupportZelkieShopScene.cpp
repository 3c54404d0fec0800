/*
 * Lists all support creatures at a counter of the special shop. init sets the header and hands the
 * manager's creatures to the base scene as goods, and makeRow turns them back into creatures for
 * the cells.
 */
#include "game/shop/counters/SupportZelkieShopScene.h"

#include "game/data/pond/SupportZelkieManager.h"
#include "game/shop/counters/SupportZelkieShopCell.h"

namespace bramfin {

bool SupportZelkieShopScene::init() {
    if (!CounterScene::init())
        return false;
    setHeader("images/town_detail_diamond_zelkie_title_icon.png", text("support_zelkie_shop_scene_title", "ゼルキー"),
              text("support_zelkie_shop_scene_desc", "お気に入りの品があれば\nゼルキーが あそびにくるよ"),
              text("support_zelkie_shop_scene_desc_small", "ゼルドロップで ランクアップできるよ"));
    addGoods(asGoods(SupportZelkieManager::getInstance()->getAll()), {640, 164});
    return true;
}

GoodsCell* SupportZelkieShopScene::makeRow(TableView* table, Buyable& goods, Size cellSize) {
    auto* cell = reusedCell<SupportZelkieShopCell>(table);
    // The cast holds because init adds nothing but support creatures.
    cell->setup(static_cast<SupportZelkie&>(goods), cellSize, table);
    return cell;
}

} // namespace bramfin
