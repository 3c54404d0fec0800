/*
 * Shows one counter of the coin shop, food or training, as a scrolling list. init stores the goods
 * and the kind, builds the header and the table, and then loads the rows, for which the table
 * calls back into this scene. While the coin shop's tutorial check holds, a listener reloads the
 * table when the tutorial's description ends. The counter's own help popup waits until the scene's
 * entrance is over.
 */
#include "game/shop/counters/ShopDetailScene.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"
#include "game/data/master/Upgradable.h"
#include "game/data/player/TutorialStatus.h"
#include "game/shop/counters/ShopCell.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

// The centre is computed from the two members before it, so the class has to declare them ahead of
// centerPosition_. With an origin of (0, 20) and a size of 640 by 960 it is (320, 500).
ShopDetailScene::ShopDetailScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPosition_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

// The listeners' callbacks capture this scene, so they must not remain with the dispatcher once it
// is gone.
ShopDetailScene::~ShopDetailScene() {
    auto* dispatcher = rill::Director::getInstance()->getEventDispatcher();
    for (rill::EventListenerCustom* listener : listeners_)
        dispatcher->removeEventListener(listener);
}

bool ShopDetailScene::init(ShopType shopType, std::vector<Buyable*> items) {
    if (!TownDetailSceneBase::init())
        return false;
    // The data source methods read both members, so they are filled before the table exists.
    items_ = std::move(items);
    shopType_ = shopType;

    constexpr std::string_view kDescription = "しゅるいを 増やしたり\nランクアップ することができるよ";
    constexpr std::string_view kHint = "ブリーダーランクに応じで種類が増えていくよ";
    // Any kind other than Food gets the training header.
    if (shopType != ShopType::Food) {
        setHeader("images/town_detail_coin_training_title_icon.png",
                  text("shop_detail_scene_title_training", "とっくん"),
                  text("shop_detail_scene_desc_training", kDescription),
                  text("shop_detail_scene_desc_small_training", kHint));
    } else {
        setHeader("images/town_detail_coin_food_title_icon.png", text("shop_detail_scene_title_food", "たべもの"),
                  text("shop_detail_scene_desc_food", kDescription), text("shop_detail_scene_desc_small_food", kHint));
    }
    showWallet();

    setTableView(TableView::create(this, {640, 666}));
    tableView_->setDirection(rill::extension::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setPosition({106, 99});
    tableView_->setDelegate(this);
    addChild(tableView_);

    // reloadData asks for the cell size, so it is set just before.
    cellSize_ = {640, 150};
    tableView_->reloadData();

    // The coin shop's tutorial changes what the cells show.
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kCoinShop, true)) {
        listeners_.push_back(rill::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            notif::kTutorialCoinShopDescFinish, [this](rill::EventCustom*) { tableView_->reloadData(); }));
    }
    return true;
}

Size ShopDetailScene::cellSizeForTable(TableView*) {
    return cellSize_;
}

rill::extension::TableViewCell* ShopDetailScene::tableCellAtIndex(TableView* table, int index) {
    auto* cell = reusedCell<ShopCell>(table);
    // The cast is unchecked: each record passed to init must really be an Upgradable. An index
    // outside the list makes at() throw.
    cell->setup(static_cast<Upgradable&>(*items_.at(index)), cellSize_, shopType_, table);
    return cell;
}

int ShopDetailScene::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(items_.size());
}

void ShopDetailScene::onEnterTransitionDidFinish() {
    TownDetailSceneBase::onEnterTransitionDidFinish();
    const bool food = shopType_ == ShopType::Food;
    // Each counter has its own flag, so seeing the help for food does not use up the one for
    // training.
    const int help = food ? unlockflag::kFoodShopHelp : unlockflag::kTrainingShopHelp;
    if (!TutorialStatus::isUnlockTutorialDone(help, true))
        return;
    TutorialPopup::create(food ? TutorialPopupType::FoodShop : TutorialPopupType::TrainingShop)->open();
    TutorialStatus::setUnlockTutorialDone(help, false);
}

} // namespace bramfin
