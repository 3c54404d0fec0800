/*
 * Lists the achievements in a scrolling table and pays out their rewards. The popup acts as the
 * table's data source, taking its rows from AchievementManager and reusing spare cells. A cell
 * redraws itself from its AchievementData, as either an ordinary row or the row for the
 * achievement that counts the others. A tap on a claim button stores the reward first, then shows
 * a bonus popup; when that is answered, the cell redraws and posts kAchievementCellGetReward, at
 * which the counting row redraws too.
 */
#include "game/home/menu/AchievementPopup.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/home/menu/Fittings.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuEx.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/wallet/WalletAnimation.h"

#include <array>

namespace bramfin {
namespace {

using RewardType = AchievementRewardStep::Type;

/// The achievement that counts the goals reached by all the others has a row of its own.
constexpr int kAllCountId = 1;

/// A step of 0 would divide by zero; it counts as 1.
float progressOf(const AchievementData& data) {
    // The cast comes before the division, so 30 of 40 gives 0.75; divided as integers it would be
    // 0.
    return static_cast<float>(data.getCount()) / static_cast<float>(std::max(1, data.getCurrentReward().threshold));
}

Label* tallyOf(const AchievementData& data) {
    return bodyLabel(format("%d/%d", data.getCount(), data.getCurrentReward().threshold), 25);
}

/// Null for a kind of reward that the game does not know.
CommonBonusPopup* popupFor(const AchievementRewardStep& reward) {
    const std::string title = text("achievement_popup_get_reward_title", "アチーブメント達成！");
    switch (reward.type) {
    case RewardType::Dia:
        return CommonBonusPopup::createForDia(title, reward.amount);
    case RewardType::Coins:
        return CommonBonusPopup::createForCoin(title, reward.amount);
    case RewardType::Candy:
        return CommonBonusPopup::createForCandy(title, reward.amount);
    default:
        return nullptr;
    }
}

} // namespace

void AchievementCell::setData(AchievementData* data, Size size) {
    data_ = data;
    cellSize_ = size;
    setContentSize(size);
    refresh();
}

// Builds the row anew instead of updating it, since a claim can swap the button for a plate or
// drop the reward line. It reads data_ and cellSize_, so setData() has to come first.
void AchievementCell::refresh() {
    removeAllChildren();
    if (data_->getId() == kAllCountId)
        makeAllCountView();
    else
        makeNormalView();
}

void AchievementCell::makeNormalView() {
    // The background covers the row; its picture leaves the gap between rows.
    placeCentered(this, sprite("images/home_menu_achievement_cell.png"));
    place(this, sprite(format("images/illust_achievement_s_%d.png", data_->getId())), {60, 103});
    place(this, bodyLabel(data_->getName(), 25), {118, 136}, anchor::kLeft);
    place(this, sprite("images/home_menu_achievement_cell_gauge_bg.png"), {222, 99});
    place(this, progressBar("images/home_menu_achievement_cell_gauge.png", progressOf(*data_)), {222, 99});
    place(this, leftAligned(boxed(tallyOf(*data_), {156, 35})), {346, 99}, anchor::kLeft);

    // Spanish needs it: its caption is 98 wide, and the stars begin right after.
    place(this, fit(bodyLabel(text("achievement_popup_num", "達成回数"), 20), 88), {116, 66}, anchor::kLeft);
    // Always five, however many steps the achievement has.
    constexpr std::array<float, 5> kStarsX{220, 247, 270, 295, 320};
    for (std::size_t i = 0; i < kStarsX.size(); ++i) {
        // The first getAchievedCount() stars are lit: a count of 3 lights indices 0, 1 and 2, and
        // a count above 5 lights all five.
        const bool reached = static_cast<int>(i) < data_->getAchievedCount();
        place(
            this,
            sprite(reached ? "images/home_menu_achievement_star_on.png" : "images/home_menu_achievement_star_off.png"),
            {kStarsX[i], 67});
    }
    // A finished achievement keeps its gauge, tally and stars but has no reward line and no
    // button.
    if (data_->isCompleted())
        return;

    std::string reward = text("achievement_popup_reward", "報酬: [[item_name]] x [[item_num]]");
    // Tags are found by name, so a translation may put them in either order. An item text of
    // "Coins" and an amount of 500 turn the default caption into "報酬: Coins x 500".
    reward = replaceTag(replaceTag(reward, "item_name", data_->getRewardTypeText()), "item_num",
                        data_->getCurrentReward().amount);
    place(this, bodyLabel(reward, 21), {28, 22}, anchor::kLeft);
    if (data_->isClaimable())
        return addClaimButton(this, "images/home_menu_achievement_cell_btn_blue.png", {436, 23}, {78, 23});

    // A plain sprite outside any menu, so a tap on it claims nothing.
    Node* plate = place(this, sprite("images/home_menu_achievement_cell_btn_yellow.png"), {436, 23});
    place(plate,
          LabelUtil::addOutlineBehind(outlinedLabel(text("achievement_popup_disable", "未達成"), 21, {179, 99, 59}, 3)),
          {78, 23});
}

void AchievementCell::makeAllCountView() {
    // In a row of 592 by 190 the card's centre lies at (296, 94). What follows is placed in the
    // card's own coordinates.
    Node* card = place(this, sprite("images/home_menu_achievement_cell_ex.png"),
                       {cellSize_.width / 2, cellSize_.height / 2 - 1});
    rewardListener_.reset();
    rewardListener_ = rill::ScopedListener(notif::kAchievementCellGetReward, [this](rill::EventCustom*) { refresh(); });

    if (data_->isClaimable() && !data_->isCompleted()) {
        const std::string news = format(text("achievement_popup_complete_all_achieve_count", "目標 %d 個達成！"),
                                        data_->getCurrentReward().threshold);
        place(card, bodyLabel(news, 25), {166, 68});
        return addClaimButton(card, "images/home_menu_achievement_cell_ex_btn.png", {404, 67}, {83, 28});
    }
    Label* name = bodyLabel(data_->getName(), 25);
    if (name->getStringNumLines() > 1)
        name->setLineSpacing(-7);
    place(card, name, {258, 86});
    place(card, sprite("images/home_menu_achievement_cell_ex_gauge_bg.png"), {214, 34});
    place(card, progressBar("images/home_menu_achievement_cell_ex_gauge.png", progressOf(*data_)), {214, 34});
    place(card, tallyOf(*data_), {415, 34}, anchor::kLeft);
}

void AchievementCell::addClaimButton(Node* parent, std::string_view file, Vec2 position, Vec2 captionPosition) {
    MenuEx* menu = place(parent, MenuEx::create(), {});
    // Takes table_ as it is now; a later setTouchArea() would not reach a menu already built.
    menu->touchAreaNode = table_;
    auto* button = MenuItemFile::create(file, [this](MyMenuItem* tapped) { getReward(tapped); });
    Label* caption = outlinedLabel(text("achievement_popup_get", "GET"), 21, {20, 110, 144}, 3);
    place(button, LabelUtil::addOutlineBehind(caption), captionPosition);
    place(menu, button, position);
}

void AchievementCell::getReward(MyMenuItem* button) {
    const std::optional<AchievementRewardStep> reward = data_->claimReward();
    // A claim that could not be saved gave nothing, and the button may be pressed again.
    if (!reward)
        return button->resetActivated();

    // The reward is stored by now; the popup and the wallet only show it.
    CommonBonusPopup* popup = popupFor(*reward);
    // With no popup to wait for, the redraw and the event follow at once; the reward has been
    // claimed all the same.
    if (!popup) {
        refresh();
        return post(notif::kAchievementCellGetReward);
    }
    // The popup outlives this call, and the table may drop or reuse the cell meanwhile. The RefPtr
    // keeps the cell alive, and the reward is copied because the local one is gone by then. A
    // reused cell simply redraws the achievement it holds at that moment.
    addToPopupLayer(popup)->show([cell = RefPtr<AchievementCell>(this), paid = *reward](CommonBonusPopup* shown) {
        // Candy passes both branches: its popup closes and the row redraws with no wallet
        // animation.
        if (paid.type == RewardType::Coins)
            WalletAnimation::postCoinAnimationWithDBChange(paid.amount);
        else if (paid.type == RewardType::Dia)
            WalletAnimation::postDiaAnimationWithDBChange(paid.amount);
        shown->close();
        cell->refresh();
        post(notif::kAchievementCellGetReward);
    });
}

bool AchievementPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {kScreenCenter.x, 578});
    place(window, bodyLabel(text("achievement_popup_title", "アチーブメント"), 34), {304, 770});
    place(window, bodyLabel(text("achievement_popup_desc", "目標を達成して報酬をゲット！"), 26), {304, 692});
    place(window,
          headline("images/home_menu_achievement_headline.png", text("achievement_popup_headline", "目標いちらん"), 17,
                   20),
          {301, 625});

    auto* table = TableView::create(this, {592, 574});
    table->setDelegate(this);
    table->setDirection(TableView::Direction::VERTICAL);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    place(window, table, {5, 21});
    setTableView(table);
    // Must stand before reloadData(), which lays the rows out by cellSizeForTable(). At 190 high,
    // three rows take 570 of the 574 in view.
    cellSize_ = {592, 190};
    table->reloadData();

    place(window, closeButton(), {301, -58});
    return true;
}

int AchievementPopup::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(AchievementManager::getInstance()->getAchievements().size());
}

AchievementPopup::TableViewCell* AchievementPopup::tableCellAtIndex(TableView* table, int index) {
    auto* cell = dynamic_cast<AchievementCell*>(table->dequeueCell());
    if (!cell)
        cell = rill::make<AchievementCell>();
    // Comes before setData(), which builds the claim button and hands it the touch area; the other
    // way round, a new cell's button would have none, as table_ is still null.
    cell->setTouchArea(table);
    cell->setData(AchievementManager::getInstance()->getAchievements().at(static_cast<std::size_t>(index)),
                  cellSizeForTable(table));
    return cell;
}

} // namespace bramfin
