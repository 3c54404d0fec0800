/*
 * Builds the frame that the shop's pages share and has the subclass refresh it after each credited
 * purchase.
 */
#include "game/shop/dia/DiaShopPage.h"

#include "game/base/Notifications.h"
#include "game/base/TextTags.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/town/GoodsFittings.h"

#include <algorithm>

namespace bramfin {

bool DiaShopPage::init() {
    if (!Node::init())
        return false;
    place(this, fit(bodyLabel(text("common_confirm_popup_own_num", "所持数:"), 22), 200), {290, 684}, anchor::kRight);
    holding_ = place(this, panel(skin::kItemBox, {160, 40}), {384, 684});
    footnote_ = place(this, boxed(bodyLabel("", 19), {540, 52}), {301, 50});

    table_ = TableView::create(this, {kCellSize.width, 574});
    table_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    place(this, table_, {11, 82})->reloadData();
    listen(this, notif::kBuyItemDidApplyToDB, [this] { refresh(); });
    return true;
}

void DiaShopPage::setHolding(std::string_view amount, std::string_view icon) {
    // The old amount and icon go first, or the new ones would be drawn over them.
    holding_->removeAllChildren();
    addPrice(holding_, bodyLabel(amount, 24), icon, 20);
}

void DiaShopPage::scrollToRow(int row) {
    // Row 0 sits at the top offset and each further row adds 150. With a top of -176, row 1 gives
    // -26, while row 2 gives 124 and is held at 0. A short list has a positive top, so the upper
    // bound rises with it: std::clamp needs bounds in order.
    const float top = table_->minContainerOffset().y;
    table_->setContentOffset(
        {0, std::clamp(top + kCellSize.height * static_cast<float>(row), top, std::max(top, 0.f))});
}

std::string describeItems(int itemId, int count) {
    const std::string name = ConsumableItemManager::getInstance()->getItem(itemId)->getName();
    const std::string pattern = text("diamond_shop_ticket_item_desc", "[[item_name]] x [[item_num]]");
    return replaceTag(replaceTag(pattern, "item_name", name), "item_num", std::to_string(count));
}

} // namespace bramfin
