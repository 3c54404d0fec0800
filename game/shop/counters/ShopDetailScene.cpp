#include "game/shop/counters/ShopDetailScene.h"

#include "game/base/Notifications.h"
#include "game/data/master/Upgradable.h"
#include "game/data/player/TutorialStatus.h"
#include "game/shop/counters/ShopCell.h"

namespace bramfin {

bool ShopDetailScene::init(ShopType type, std::vector<Buyable*> goods) {
    if (!CounterScene::init())
        return false;
    constexpr std::string_view kDescription = "しゅるいを 増やしたり\nランクアップ することができるよ";
    constexpr std::string_view kHint = "ブリーダーランクに応じで種類が増えていくよ";
    const bool food = type == ShopType::Food;
    if (food) {
        setHeader("images/town_detail_coin_food_title_icon.png", text("shop_detail_scene_title_food", "たべもの"),
                  text("shop_detail_scene_desc_food", kDescription), text("shop_detail_scene_desc_small_food", kHint));
        setHelp(unlockflag::kFoodShopHelp, TutorialPopupType::FoodShop);
    } else {
        setHeader("images/town_detail_coin_training_title_icon.png",
                  text("shop_detail_scene_title_training", "とっくん"),
                  text("shop_detail_scene_desc_training", kDescription),
                  text("shop_detail_scene_desc_small_training", kHint));
        setHelp(unlockflag::kTrainingShopHelp, TutorialPopupType::TrainingShop);
    }
    TableView* table = addGoods(std::move(goods), {640, 150});
    // The coin shop's tutorial changes what the rows show.
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kCoinShop, true))
        listen(this, notif::kTutorialCoinShopDescFinish, [table] { table->reloadData(); });
    return true;
}

GoodsCell* ShopDetailScene::makeRow(TableView* table, Buyable& goods, Size cellSize) {
    auto* cell = reusedCell<ShopCell>(table);
    auto& upgradable = static_cast<Upgradable&>(goods);
    cell->setup(upgradable, cellSize, table);
    return cell;
}

} // namespace bramfin
