/*
 * Shows the player's items in a table and lets one be used from its row. refreshRows() copies the
 * owned items into rows_ and adds the Stillrock; the table draws its cells from that copy, and a
 * tap finds its item through the row's typeId. The use runs from a question, through a second
 * check, to useItem(), which rebuilds the rows and then the table once the use has succeeded.
 */
#include "game/home/menu/ConsumableItemPopup.h"

#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {
namespace {

/// The Stillrock's rows, which are no item.
constexpr int kBrokenStillrock = 98;
// Both ids also choose the picture, as in illust_item_s_99.png, and tableCellTouched() stops at
// them before any lookup, so an item with one of these type ids could not be used.
constexpr int kStillrock = 99;

ItemBagRow stillrockRow() {
    const std::string name = text("stillrock_name", "スティルロック");
    // Only a flag of 1 gives the broken row; any other value gives the whole one.
    if (B::getInstance()->getTapEvolutionFlag() == 1)
        return {kBrokenStillrock, name, text("random_event_stillrock_break_desc", "こわれてしまっている…"), 1};
    return {kStillrock, name, text("stillrock_desc", "ゼルキーの すがたを\nそのままに たもつ いし"), 1};
}

void refuse(const ConsumableItem& item) {
    AlertView::create()->show(
        text("consumable_item_popup_cant_use_title", "アイテム"),
        format(text("consumable_item_popup_cant_use_body", "「%s」\nは今はつかえないよ！"), item.getName()));
}

} // namespace

void ConsumableItemPopupCell::setData(const ItemBagRow& row, Size size) {
    row_ = row;
    size_ = size;
    layoutContents();
}

void ConsumableItemPopupCell::layoutContents() {
    const ItemBagRow& row = row_;
    removeAllChildren();
    Node* card = place(this, sprite("images/home_menu_baggage_cell.png"), size_.center());
    place(card, sprite(format("images/illust_item_s_%d.png", row.typeId)), {77, 67});
    place(card, bodyLabel(row.name, 28), {160, 97}, anchor::kLeft);
    // English needs it: the description of the skill-recovery item is 389 wide.
    place(card, fit(leftAligned(bodyLabel(row.description, 18)), {370, 58}), {160, 36}, anchor::kLeft);
    const std::string owned = format(text("consumable_item_popup_cell_own_num", "所持数:%d"), row.count);
    // Cream letters, as every caption outlined in this brown has: in the row's own brown they would vanish into
    // an outline of all but the same colour.
    place(card, LabelUtil::addOutlineBehind(outlinedLabel(owned, 20, {141, 73, 15}, 4, palette::kCream)), {524, 129},
          anchor::kRight);
}

bool ConsumableItemPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    // Filled before the table is built, as its cells are drawn from rows_.
    refreshRows();
    addTableWindow({.title = text("consumable_item_popup_title", "もちもの"),
                    .help = text("consumable_item_popup_desc", "ここからアイテムを使えるよ"),
                    .headline = text("consumable_item_popup_headline", "アイテム"),
                    .headlineFile = "images/home_menu_baggage_headline.png",
                    .headlineIndent = 17,
                    .headlineHeight = 20,
                    .wordsX = 304,
                    .closeY = -58},
                   154);
    setTableView(table());
    return true;
}

void ConsumableItemPopup::refreshRows() {
    rows_.clear();
    for (const ConsumableItem* item : ConsumableItemManager::getInstance()->getOwnedItems())
        rows_.push_back({item->getTypeId(), item->getName(), item->getDesc(), item->getOwnNum()});
    // The Stillrock comes last and is there even with an empty bag: two owned items take rows 0
    // and 1, and it takes row 2.
    rows_.push_back(stillrockRow());
}

TablePopup::TableViewCell* ConsumableItemPopup::tableCellAtIndex(TableView* table, int index) {
    auto* cell = spareCell<ConsumableItemPopupCell>(table);
    cell->setData(rows_.at(static_cast<std::size_t>(index)), cellSizeForTable(table));
    return cell;
}

void ConsumableItemPopup::tableCellTouched(TableView*, TableViewCell* cell) {
    const int typeId = rows_.at(static_cast<std::size_t>(cell->getIdx())).typeId;
    if (typeId == kBrokenStillrock || typeId == kStillrock)
        return;
    ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(typeId);
    // An unknown id or a popup already closed ends the tap without a word.
    if (!item || isClosed())
        return;
    if (!item->canUse())
        return refuse(*item);

    AlertView::create()->showWithButtons(
        text("consumable_item_popup_use_title", "確認"),
        format(text("consumable_item_popup_use_body", "「%s」\nを1個使いますか？"), item->getName()),
        text("consumable_item_popup_use_cancel", "キャンセル"), text("consumable_item_popup_use_ok", "OK"),
        [this, item](AlertView::Button pressed) {
            // Second is the OK button, whose caption is passed after the cancel one.
            if (pressed != AlertView::Button::Second)
                return;
            // A point may have come back by itself while the question was up.
            if (!item->canUse())
                return refuse(*item);
            useItem(*item);
        });
}

void ConsumableItemPopup::useItem(ConsumableItem& item) {
    // Played before the use is tried, so it sounds even when the use fails.
    SoundManager::playItemSE();
    // A use that could not be saved is told by the save's own alert, and nothing is spent.
    if (!item.use())
        return;
    AlertView::create()->show(text("consumable_item_popup_use_finish_title", "完了"), item.getUseMessage());
    // rows_ holds copied counts, so it has to be renewed before the table redraws; reloading alone
    // would show the count from before the use.
    refreshRows();
    reloadRows();
}

} // namespace bramfin
