/*
 * Builds a support creature's row and runs what its button starts. setup stores the creature, the
 * size and the table, and makeCell draws the row from them, so it can be drawn again after a
 * purchase. A tap calls buy, which opens the rank-up or the purchase popup; both answer the same
 * callback, which saves, reports, redraws and announces. The creature is shared by reference with
 * those callbacks and must outlive them.
 */
#include "game/shop/counters/SupportZelkieShopCell.h"

#include "game/data/career/Purchases.h"
#include "game/data/pond/SupportZelkie.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/shop/counters/CounterScene.h"
#include "game/shop/counters/SupportZelkieShopBuyPopup.h"
#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/town/GoodsFittings.h"

namespace bramfin {
namespace {

/// Of the line under the stars: who comes, or where the creature is won.
constexpr float kRemarkHeight = 31;

void announceRankUp(const SupportZelkie& creature) {
    AlertView::create()->show(
        text("support_zelkie_shop_cell_did_rankup_title", "ランクアップ"),
        format(text("support_zelkie_shop_cell_did_rankup_body", "%sをランクアップしたよ！"), creature.getName()));
}

// Reports one payment twice, by creature and in the total for all dia, as the buy popup for items
// and decorations does.
void reportSpend(const SupportZelkie& creature) {
    AnalyticsUtils::trackSpend("dia_consume_zelkie", format("support_zelkie_%d", creature.getTypeId()),
                               creature.getUnlockPrice());
    AnalyticsUtils::trackSpend("dia_consume_all", "zelkie", creature.getUnlockPrice());
}

// Three steps follow one another, each started by the end of the one before: the message, the
// cut-in, and then the bonus popup. The title and the id are captured by value, as the later steps
// run after this function has returned.
void announcePurchase(const SupportZelkie& creature) {
    const int id = creature.getTypeId();
    const std::string title = text("support_zelkie_shop_cell_did_buy_title", "購入");
    const auto welcome = [title, id] {
        auto* cutin = SupportZelkieGetCutin::create(id);
        addToPopupLayer(cutin);
        cutin->startAnimation(
            [title, id] { addToPopupLayer(CommonBonusPopup::createForSupportZelkie(title, id))->show(); });
    };
    AlertView::create()->showWithCallback(
        title, format(text("support_zelkie_shop_cell_did_buy_body", "%sを購入したよ！"), creature.getItemName()),
        welcome);
}

// A creature won in a league stays locked only until it is owned. If it is not sold but owned, it
// is drawn as an open row and can be ranked up.
bool isLocked(const SupportZelkie& creature) {
    return !creature.isSoldInShop() && !creature.isOwned();
}

} // namespace

void SupportZelkieShopCell::buy() {
    SupportZelkie& creature = *creature_;
    // Read before the purchase, because afterwards isOwned could no longer tell a first purchase
    // from a rank-up. The callback uses this copy to choose the report and the announcement.
    const bool owned = creature.isOwned();
    // The popup answers after the tap; the row is kept until then, as the table keeps it.
    const auto conclude = [row = rill::RefPtr<SupportZelkieShopCell>(this), &creature, owned](bool confirmed) {
        if (!confirmed)
            return;
        // If the save is refused, the error is all that follows: no report, no announcement, and
        // the row stays as it was.
        if (!career::buy(creature))
            return APIUtils::showError(APIUtils::kSaveFailedCode);
        // Only the first purchase is paid in dia. A rank-up costs candy and must not count as dia
        // spent.
        if (!owned)
            reportSpend(creature);
        // The row is redrawn before the announcement, so it already shows the new rank or the
        // owned stamp behind the popups.
        row->makeCell();
        owned ? announceRankUp(creature) : announcePurchase(creature);
    };
    // A creature of a single level has no rank-up popup to show once it is owned: the purchase popup gives its
    // details.
    if (owned && creature.getMaxLevel() > 1)
        SupportZelkieShopLevelupPopup::create(&creature)->showWithCallback(conclude);
    else
        SupportZelkieShopBuyPopup::create(&creature)->showWithCallback(conclude);
}

void SupportZelkieShopCell::setup(SupportZelkie& creature, Size cellSize, TableView* touchArea) {
    // All three arguments are kept because makeCell takes none and is called again from buy.
    creature_ = &creature;
    cellSize_ = cellSize;
    touchArea_ = touchArea;
    makeCell();
}

void SupportZelkieShopCell::makeCell() {
    const SupportZelkie& creature = *creature_;
    const bool locked = isLocked(creature);
    begin(touchArea_, cellSize_,
          locked ? "images/town_detail_diamond_cell_zelkie_lock.png" : "images/town_detail_diamond_cell_zelkie.png");
    addPicture(format("images/illust_zelkie_s_%d.png", creature.getTypeId()));
    // A locked row has no button, so its name may be 390 wide. An open one is held to 266 to leave
    // the button its room.
    addName(creature.getItemName(), 111, locked ? 390 : 266);
    if (creature.isOwned())
        addOwnedStamp();
    if (locked) {
        place(card(), sprite("images/town_detail_cell_icon_lock.png"), {174, 42});
        Label* condition = bodyLabel(describeLeagueReward(creature.getRewardCompetitionId()), 17);
        condition->setAlignment(rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
        place(card(), condition, {194, kRemarkHeight}, anchor::kLeft);
    } else {
        // The row's heading carries the item that is for sale, while this line names the creature
        // that comes for it.
        Label* comer =
            bodyLabel(format(text("support_zelkie_shop_cell_name", "「%s」がくるよ"), creature.getName()), 17);
        comer->setAlignment(rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
        place(card(), comer, {165, kRemarkHeight}, anchor::kLeft);
    }
    addRankStars(card(), creature, "images/town_detail_cell_icon_star", {170, 78}, 24);
    if (!locked)
        addActionButton();
}

// Chooses one of three buttons, and the order of the tests matters: first a creature not yet
// owned, with its dia price, then one that can still rise, with its candy price, and last one at
// the top level, with details only. All three lead to buy, which picks the popup.
void SupportZelkieShopCell::addActionButton() {
    const SupportZelkie& creature = *creature_;
    const auto onTap = [this] { buy(); };
    if (!creature.isOwned()) {
        addDiaButton(text("support_zelkie_shop_cell_buy", "購入する"), creature.getUnlockPrice(), onTap);
    } else if (!creature.isMaxLevel()) {
        // The unlock price is in dia and applies to the first purchase. getPrice is what the next
        // rank costs in candy.
        addPlainButton(text("support_zelkie_shop_cell_rankup", "ランクアップ"), std::to_string(creature.getPrice()),
                       kCandyPriceIcon, onTap);
    } else {
        MenuItemFile* button = addButton("images/town_detail_diamond_cell_btn_detail.png", onTap);
        place(button, bodyLabel(text("menu_popup_goal_detail", "詳細"), 20), {55, 38});
    }
}

} // namespace bramfin
