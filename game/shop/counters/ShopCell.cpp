/*
 * Draws one row of the coin shop and carries out its purchases. setup chooses between a locked
 * card and a full one, then adds a MAX label, a buy button or neither. A tap leads to buy, which
 * pays, redraws the visible rows and then either announces new goods or cheers a higher level on
 * the row's current cell.
 */
#include "game/shop/counters/ShopCell.h"

#include "game/base/NumberUtil.h"
#include "game/data/career/Purchases.h"
#include "game/data/master/Upgradable.h"
#include "game/data/player/NewFlagManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/effects/Entrances.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {
namespace {

constexpr Color3B kGain{247, 97, 51};
constexpr Color3B kSilhouette{70, 52, 36};

/// Larger prices are written with a unit, to fit the button.
constexpr int kLargestExactPrice = 99'999;

std::string pictureOf(const Upgradable& goods, bool food) {
    return format(food ? "images/illust_food_ex_%d.png" : "images/illust_training_l_%d.png", goods.getTypeId());
}

std::string formatPrice(int coins) {
    // 99,999 is still written in full, and 100,000 is the first price with a unit.
    return coins > kLargestExactPrice ? NumberUtil::formatWithUnit(coins) : NumberUtil::formatCoin(coins);
}

} // namespace

void ShopCell::setup(Upgradable& goods, Size cellSize, ShopManager::ShopType shopType, TableView* table) {
    const bool food = shopType == ShopManager::ShopType::Food;
    const bool onSale = goods.isShownInShop() && goods.isUnlockedByPrevious();
    // Goods that are owned but no longer on sale keep the full card and merely lack a button.
    const bool locked = !onSale && !goods.isOwned();
    begin(table, cellSize, locked ? "images/town_detail_coin_cell_lock.png" : "images/town_detail_coin_cell.png");
    if (locked) {
        showLocked(goods, food);
    } else {
        addPicture(pictureOf(goods, food));
        addName(goods.getName(), 111, 260);
        showLevel(goods);
        showPower(goods);
    }
    addNewMark((food ? newflag::kFoodItem : newflag::kTrainingItem)(goods.getTypeId()));

    if (goods.isMaxLevel()) {
        place(card(), fit(outlinedLabel(text("shop_cell_max", "MAX"), 32, kGain), 120), {493, 69});
    } else if (onSale) {
        // The tap comes from a child of this cell, which therefore still shows this row.
        addPlainButton(goods.isOwned() ? text("shop_cell_rankup", "ランクアップ") : text("shop_cell_buy", "購入する"),
                       formatPrice(goods.getPrice()), kCoinPriceIcon,
                       [this, &goods, food, table] { buy(goods, food, table, getIdx()); });
    }
}

void ShopCell::showLocked(const Upgradable& goods, bool food) {
    Sprite* picture = addPicture(pictureOf(goods, food));
    if (goods.isShownInShop()) {
        addName(goods.getName());
        const Buyable* previous = goods.getPreviousRecord();
        addLock(format(text("shop_cell_locked_by_previous", "%sを購入すると買えるよ"),
                       previous ? previous->getName() : ""));
        return;
    }
    picture->setColor(kSilhouette);
    picture->setOpacity(110);
    addName("???");
    addLock(format(text("shop_cell_locked_by_rank", "ブリーダーランク%dで解放"), goods.getUnlockBreederRank()));
}

void ShopCell::showLevel(const Upgradable& goods) {
    // The description takes the place of the level and its gauge until the goods are owned.
    if (!goods.isOwned())
        return addDescription(goods.getDesc(), {160, 72}, {262, 46});
    place(card(), fit(bodyLabel(format(text("shop_cell_level", "Lv.%d"), goods.getLevel()), 22), 76), {160, 72},
          anchor::kLeft);
    Sprite* track = place(card(), sprite("images/town_detail_coin_cell_gauge_bg.png"), {242, 71}, anchor::kLeft);
    Sprite* bar = place(track, sprite("images/town_detail_coin_cell_gauge.png"), {4, 10}, anchor::kLeft);
    const Size full = bar->getContentSize();
    // Narrowing the texture rectangle crops the bar instead of squeezing it, and the left anchor
    // keeps its start in place. At a progress of 0.25 a bar 200 wide shows its first 50.
    bar->setTextureRect({0, 0, full.width * goods.getLevelProgress(), full.height});
}

void ShopCell::showPower(const Upgradable& goods) {
    // Goods not yet owned show the value that the first purchase would bring. Owned ones show the
    // current value, followed by an arrow and the next value unless they are at the top level.
    const std::uint64_t power = goods.isOwned() ? goods.getCurrentValue() : goods.getNextValue();
    Label* now = place(card(), fit(bodyLabel(NumberUtil::formatCP(power), 22), 130), {160, 33}, anchor::kLeft);
    if (!goods.isOwned() || goods.isMaxLevel())
        return;
    // The arrow and the next value follow the real end of the first label, measured after fitting.
    // If that label fills its 130, it ends at 290, which puts the arrow at 312 and the next value
    // at 334.
    const float x = now->getBoundingBox().getMaxX();
    place(card(), sprite("images/town_detail_diamond_popup_icon_arrow.png"), {x + 22, 33})->setScale(0.6f);
    place(card(), fit(bodyLabel(NumberUtil::formatWithUnit(goods.getNextValue()), 22, kGain), 90), {x + 44, 33},
          anchor::kLeft);
}

void ShopCell::celebrate() {
    Label* cheer = place(card(), fit(outlinedLabel(text("shop_cell_did_rankup", "ランクアップ！"), 22, kGain), 140),
                         kPicturePosition);
    // The label is shrunk before the actions start so that popIn can bring it up; it then rises
    // while fading and removes itself.
    shrinkAway(cheer);
    run(cheer, popIn(0.2f),
        together(rill::MoveBy::create(0.6f, {0, 44}), rill::EaseSineIn::create(rill::FadeOut::create(0.6f))),
        rill::RemoveSelf::create());
}

// Static, because the refresh may give this row's cell to another row. Everything needed later
// comes in as arguments.
void ShopCell::buy(Upgradable& goods, bool food, TableView* table, int row) {
    if (!goods.canAfford())
        return AlertView::create()->show(text("shop_cell_shortage_coin_title", "購入"),
                                         text("shop_cell_shortage_coin_body", "コインが足りないよ！"));
    // On failure the rows are left as they were.
    if (!career::buy(goods))
        return APIUtils::showError(APIUtils::kSaveFailedCode);

    SoundManager::playBuyShopCoinSE();
    // Every visible row is rebuilt, since a purchase can unlock the goods that follow it. This has
    // to precede the cheer, which would otherwise be removed with the old card.
    refreshRows(table);
    // The level is read after the purchase, so the base level means that the goods were just
    // bought for the first time.
    if (goods.getLevel() == Buyable::kBaseLevel) {
        addToPopupLayer(CommonBonusPopup::create(text("shop_cell_did_buy_title", "購入"), goods.getName(),
                                                 pictureOf(goods, food),
                                                 food ? text("shop_cell_did_buy_food", "がでてくるようになったよ！")
                                                      : text("shop_cell_did_buy_training", "ができるようになったよ！")))
            ->show();
    } else if (auto* cell = static_cast<ShopCell*>(table->cellAtIndex(row))) {
        cell->celebrate();
    }
}

} // namespace bramfin
