/*
 * Builds both shop pages to one pattern: the base page, a header, then counters that bundle
 * pictures, a caption, a NEW flag and a factory for the scene behind them. Four of the five
 * counters also carry a step that clears the marks of their rows. Goods are passed on as functions
 * rather than finished lists, so each call asks the managers anew.
 */
#include "game/shop/town/ShopPages.h"

#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/training/TrainingManager.h"
#include "game/shop/counters/ShopDetailScene.h"
#include "game/shop/counters/SpecialShopDetailScene.h"
#include "game/shop/counters/SupportZelkieShopScene.h"

namespace bramfin {

bool ShopScene::init() {
    if (!TownChildScene::init())
        return false;
    setHeader("images/town_top_coin_background.png", "images/town_top_coin_title_icon.png",
              text("shop_scene_title", "ショップ"),
              text("shop_scene_desc", "コインで たべものや とっくんを\n増やしたり ランクアップできるよ"));
    place(this, sprite("images/town_top_coin_stall.png"), {426, 270});

    // This factory is run from the counter after init has returned, so it captures none of init's
    // locals.
    const auto foods = [] {
        return ShopDetailScene::createScene(ShopManager::ShopType::Food,
                                            asGoods(FoodManager::getInstance()->getFoodsSortedByShopOrder()));
    };
    const auto trainings = [] {
        return ShopDetailScene::createScene(ShopManager::ShopType::Training,
                                            asGoods(TrainingManager::getInstance()->getSortedTrainings()));
    };
    // A counter's rows keep their NEW marks while the player looks at them, and lose them once the player is back.
    const auto foodSeen = clearMarksOf(newflag::kFoodItem,
                                       [] { return asGoods(FoodManager::getInstance()->getFoodsSortedByShopOrder()); });
    // The clearing step and the training scene both take their goods from getSortedTrainings, so
    // the marks cleared belong to the rows shown. A filter added to one is needed in the other
    // too.
    const auto trainingSeen = clearMarksOf(
        newflag::kTrainingItem, [] { return asGoods(TrainingManager::getInstance()->getSortedTrainings()); });
    constexpr std::string_view kButton = "images/town_top_coin_btn.png";
    // Two kinds of flag are at work: kFoodShop marks the counter, kFoodItem its single rows.
    // kFoodShop also feeds the badge of the first tab through kNewFlags in TownScene, so a new
    // counter needs its flag there as well.
    addCounter({kButton, "images/town_top_coin_btn_icon_food.png", text("shop_detail_scene_title_food", "たべもの"),
                newflag::kFoodShop, foods, foodSeen},
               {286, 573});
    addCounter({kButton, "images/town_top_coin_btn_icon_training.png",
                text("shop_detail_scene_title_training", "とっくん"), newflag::kTrainingShop, trainings, trainingSeen},
               {566, 573});
    return true;
}

bool SpecialShopScene::init() {
    if (!TownChildScene::init())
        return false;
    setHeader("images/town_top_diamond_background.png", "images/town_top_diamond_title_icon.png",
              text("special_shop_scene_title", "スペシャルショップ"),
              text("special_shop_scene_desc", "ダイヤで 育成に役立つ\n特別な品を 購入できるよ"));

    using enum SpecialShopDetailScene::Tab;
    constexpr std::string_view kButton = "images/town_top_diamond_btn.png";
    // No clearing step is passed here, so this page clears no row marks for the counter.
    addCounter({kButton, "images/town_top_diamond_btn_icon_zelkie.png",
                text("support_zelkie_shop_scene_title", "ゼルキー"), newflag::kZelkieShop,
                SupportZelkieShopScene::createScene},
               {286, 573});
    // This counter and the item counter open the same scene class on different tabs. The flag and
    // the list given to clearMarksOf have to match the tab, or the marks of the wrong goods would
    // go.
    addCounter({kButton, "images/town_top_diamond_btn_icon_decoration.png",
                text("special_shop_detail_scene_title_deco", "デコ"), newflag::kDecoShop,
                [] { return SpecialShopDetailScene::createScene(Decorations); },
                clearMarksOf(newflag::kDecoItem, [] { return asGoods(DecoManager::getInstance()->getSortedDecos()); })},
               {566, 573});
    // The x of 426 is midway between 286 and 566, which centres the third counter below the other
    // two.
    addCounter({kButton, "images/town_top_diamond_btn_icon_item.png",
                text("special_shop_detail_scene_title_item", "アイテム"), newflag::kItemShop,
                [] { return SpecialShopDetailScene::createScene(Items); },
                clearMarksOf(newflag::kConsumableItem,
                             [] { return asGoods(ConsumableItemManager::getInstance()->getSortedItems()); })},
               {426, 308});
    return true;
}

} // namespace bramfin
