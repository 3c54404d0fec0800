/*
 * Sets up the special shop's counter for either items or decorations. init orders the goods, sets
 * the header and the help for the tab, and hands the goods to the base scene. makeRow then fills a
 * cell for one good.
 */
#include "game/shop/counters/SpecialShopDetailScene.h"

#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"
#include "game/shop/counters/SpecialShopCell.h"

#include <algorithm>

namespace bramfin {

// Fetches the goods from the manager that fits the tab and passes them to the other overload, so
// goods and tab always agree here.
rill::Scene* SpecialShopDetailScene::createScene(Tab tab) {
    return createScene(tab, tab == Tab::Items ? asGoods(ConsumableItemManager::getInstance()->getSortedItems())
                                              : asGoods(DecoManager::getInstance()->getSortedDecos()));
}

bool SpecialShopDetailScene::init(Tab tab, std::vector<Buyable*> goods) {
    if (!CounterScene::init())
        return false;
    // Moves what is not on show to the end and keeps the order within both groups. With A hidden
    // and B and C on show, A, B, C becomes B, C, A, so the managers' sorting survives.
    std::ranges::stable_partition(goods, &Buyable::isShownInShop);
    if (tab == Tab::Items) {
        setHeader("images/town_detail_diamond_item_title_icon.png",
                  text("special_shop_detail_scene_title_item", "アイテム"),
                  text("special_shop_detail_scene_desc_item", "特別な効果を持つ 使い切りの\nアイテムを 購入できるよ"),
                  text("special_shop_detail_scene_desc_small_item", "アイテムは MENUの「もちもの」から使えるよ"), true);
        setHelp(unlockflag::kItemShopHelp, TutorialPopupType::ItemShop);
        addGoods(std::move(goods), {640, 184});
    } else {
        setHeader("images/town_detail_diamond_decoration_title_icon.png",
                  text("special_shop_detail_scene_title_deco", "デコ"),
                  text("special_shop_detail_scene_desc_deco",
                       "フィールドに設置できる、育成に\n役立つ デコレーションが買えるよ"),
                  text("special_shop_detail_scene_desc_small_deco", "MENUの「もようがえ」から設置できるよ"), true);
        setHelp(unlockflag::kDecorationShopHelp, TutorialPopupType::DecorationShop);
        addGoods(std::move(goods), {640, 164});
    }
    return true;
}

GoodsCell* SpecialShopDetailScene::makeRow(TableView* table, Buyable& goods, Size cellSize) {
    // The cell may have shown another good before, so setup has to run on each call.
    auto* cell = reusedCell<SpecialShopCell>(table);
    cell->setup(goods, cellSize, table);
    return cell;
}

} // namespace bramfin
