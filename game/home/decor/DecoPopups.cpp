/*
 * Lets the player change what is in the pond, with one popup for the decoration at a given spot
 * and another for the background field. The first builds all its rows at once in a scrolling list,
 * the second fills table cells as the table asks for them. A choice goes to the manager, and a
 * placing or a switch is announced only when the manager accepts it; after the message an event is
 * posted and the popup closes. Dismissing either popup goes through its leave method, which clears
 * the marks for new things.
 */
#include "game/home/decor/DecoPopups.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {
namespace {

constexpr std::string_view kHeadline = "images/home_customize_popup_headline.png";
/// 39 below the top of the window.
constexpr float kTitleY = 808 - 39;

/// The stamp on the picture of what is in the pond now.
Node* inUseBadge(std::string_view words) {
    Sprite* badge = sprite("images/home_customize_popup_badge.png");
    bramfin::place(badge, LabelUtil::addOutlineBehind(outlinedLabel(words, 18, palette::kWhite, 5, {236, 99, 24})),
                   {52, 34});
    return badge;
}

void confirm(std::string_view question, std::string_view yes, Callback onYes) {
    CommonPopup::create()->showWithButtons(text("deco_select_popup_confirm_title", "確認"), question,
                                           text("deco_select_popup_confirm_cancel", "キャンセル"), yes,
                                           [onYes = std::move(onYes)](AlertView::Button pressed) {
                                               // Only the second button counts as yes; any other
                                               // answer leaves everything as it was.
                                               if (pressed == AlertView::Button::Second)
                                                   onYes();
                                           });
}

} // namespace

// Decorations

bool DecoSelectPopup::init(int spot) {
    if (!PopupBaseLayer::init())
        return false;
    // Dismissing goes through leave, so the marks for new decorations are cleared even when
    // nothing was chosen.
    setDismissAction([this] { leave(); });
    // Has to be set before makeView runs, which looks up what stands at this spot.
    spot_ = spot;
    addListWindow({.title = text("deco_select_popup_title", "デコ配置"),
                   .help = text("deco_select_popup_desc", "置きたいデコを選んでね"),
                   .headline = text("deco_select_popup_headline", "デコレーション"),
                   .headlineFile = kHeadline,
                   .titleY = kTitleY},
                  makeView(), 600);
    return true;
}

Node* DecoSelectPopup::makeView() {
    // Each row takes this much of the list with the gap below it, and the first stands this far from the top.
    constexpr float kDecoRowPitch = 154;
    // Less the gap of 20, the two pitches stand for cells 104 and 134 high. The rows are laid out
    // by their real heights, so a cell image of another height needs its pitch changed too, or the
    // content no longer fits the rows.
    constexpr float kRemoveRowPitch = 124;
    constexpr float kTopMargin = 30;
    constexpr float kGap = 20;

    std::vector<Node*> rows;
    const bool canRemove = DecoManager::getInstance()->getDecoAtPlace(spot_) != nullptr;
    if (canRemove)
        rows.push_back(makeRemoveRow());
    const std::vector<Deco*> owned = DecoManager::getInstance()->getOwnedDecos();
    for (const Deco* deco : owned)
        rows.push_back(makeDecoRow(*deco));

    // Five decorations need 5 * 154 + 30 = 800, and with the row for removing 924. A short list is
    // raised to the height of the window, so that its rows still begin at the top.
    const float height = std::max(static_cast<float>(owned.size()) * kDecoRowPitch + kTopMargin, kListSize.height) +
                         (canRemove ? kRemoveRowPitch : 0);

    auto* view = ScrollViewEx::create(kListSize);
    setScrollView(view);
    container_ = view->getContainer();
    view->setDirection(ScrollViewEx::Direction::VERTICAL);
    view->setContentSize({kListSize.width, height});
    // The offset is that of the content's bottom edge. Content 924 high in a list of 700 starts at
    // -224, which brings its top into view.
    view->setContentOffset({0, kListSize.height - height});
    MenuEx* menu = bramfin::place(container_, MenuEx::create(), {});
    menu->touchAreaNode = view;
    view->setMenu(menu);

    // Heights count up from the bottom, so the rows are set from the top down. With 924, the first
    // begins at 894; if it is 104 high its middle is at 842, and the next begins at 770.
    float top = height - kTopMargin;
    for (Node* row : rows) {
        const float rowHeight = row->getContentSize().height;
        bramfin::place(menu, row, {kListSize.width / 2, top - rowHeight / 2});
        top -= rowHeight + kGap;
    }
    return view;
}

Node* DecoSelectPopup::makeRemoveRow() {
    const std::string remove = text("deco_select_popup_remove_confirm_ok", "はずす");
    auto* row = MenuItemFile::create("images/home_customize_popup_cell_remove.png", [this, remove] {
        confirm(text("deco_select_popup_remove_confirm_body", "このデコをはずしますか？"), remove, [this] {
            // The spot is looked up again when the player agrees, since it may have been emptied
            // meanwhile; the popup finishes either way.
            if (Deco* deco = DecoManager::getInstance()->getDecoAtPlace(spot_))
                deco->removeFromPlace();
            finish();
        });
    });
    bramfin::place(row, sprite("images/home_customize_popup_icon_remove.png"), {62, 52});
    bramfin::place(row, bodyLabel(remove, 28), {133, 52}, anchor::kLeft);
    return repeatable(row);
}

Node* DecoSelectPopup::makeDecoRow(const Deco& deco) {
    // The callback keeps a reference to the manager's own decoration, so that object has to exist
    // for as long as the row can be tapped.
    auto* row =
        MenuItemFile::create("images/home_customize_popup_cell_decoration.png", [this, &deco] { choose(deco); });
    bramfin::place(row, sprite(format("images/illust_home_decoration_thumb_%d.png", deco.getTypeId())), {82, 67});
    // German needs it: 'Büste des Bürgermeisters' is 364 wide, from 189 on a card of 548.
    bramfin::place(row, fit(bodyLabel(deco.getName(), 28), 330), {189, 67}, anchor::kLeft);
    // The stamp marks a decoration placed at any spot, not just at the one this popup is for.
    if (deco.isPlaced())
        bramfin::place(row, inUseBadge(text("deco_selec_cell_placed", "配置済み")), {82, 67});
    if (NewFlagManager::getInstance()->isDecoNew(deco.getTypeId()))
        bramfin::place(row, NewIcon::create(22, true), {500, 115});
    return repeatable(row);
}

void DecoSelectPopup::choose(const Deco& deco) {
    // A decoration that is not in the pond is placed at once, and one from another spot only after
    // a question, as it would be moved. One that already stands here does nothing. The callback
    // keeps the type id and not the reference, as it may run later.
    const Callback put = [this, typeId = deco.getTypeId()] { place(typeId); };
    if (!deco.isPlaced())
        put();
    else if (deco.getPlace() != spot_)
        confirm(text("deco_select_popup_confirm_body", "このデコを置き換えますか？"),
                text("deco_select_popup_confirm_ok", "置き換える"), put);
}

// Reached straight from a tap or later from the question, when this popup may have closed already;
// nothing is placed in that case.
void DecoSelectPopup::place(int typeId) {
    // A placing that the save refused is not announced, and the popup stays open for another try.
    if (isClosed() || !DecoManager::getInstance()->placeDeco(typeId, spot_))
        return;
    CommonPopup::create()->showWithCallback(text("deco_select_popup_set_title", "確認"),
                                            text("deco_select_popup_set_body", "配置しました！"), [this] { finish(); });
}

void DecoSelectPopup::finish() {
    // Posted after a removal as well as after a placing.
    post(notif::kDecoDidSelect);
    leave();
}

void DecoSelectPopup::leave() {
    DecoManager::getInstance()->clearNewFlags();
    close();
}

// Fields

void DecoBgChangeCell::setData(int fieldId, Size size) {
    // The table hands out used cells again, so the card of the earlier row has to go first.
    removeAllChildren();
    size_ = size;
    // Set before the early return below, so that a cell used again for an unknown field does not
    // keep the answer of its earlier row.
    current_ = fieldId == FieldManager::getInstance()->getCurrentFieldId();
    const Field* found = FieldManager::getInstance()->getField(fieldId);
    if (!found)
        return;
    const Field& field = *found;
    Node* card = bramfin::place(this, sprite("images/home_customize_popup_cell_background.png"), size_.center());
    bramfin::place(card, sprite(format("images/illust_home_background_thumb_%d.png", field.getTypeId())), {82, 77});
    bramfin::place(card, bodyLabel(field.getName(), 26), {189, 117}, anchor::kLeft);
    // German needs it: the description of the first pond is 361 wide.
    bramfin::place(card, fit(leftAligned(bodyLabel(field.getDesc(), 20, {180, 141, 116})), {340, 80}), {189, 54},
                   anchor::kLeft);
    if (current_)
        bramfin::place(card, inUseBadge(text("deco_bg_change_cell_selected", "配置済み")), {82, 77});
    if (NewFlagManager::getInstance()->isFieldNew(field.getTypeId()))
        bramfin::place(card, NewIcon::create(22, true), {500, 125});
}

bool DecoBgChangePopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    setDismissAction([this] { leave(); });
    // Read once and before the table is made, because cells and taps find their field by its index
    // in this list.
    fields_ = FieldManager::getInstance()->getOwnedFields();
    addTableWindow({.title = text("deco_bg_change_popup_title", "背景変更"),
                    .help = text("deco_bg_change_popup_desc", "変更したい背景を選んでね"),
                    .headline = text("deco_bg_change_popup_headline", "背景"),
                    .headlineFile = kHeadline,
                    .titleY = kTitleY},
                   176, 579);
    return true;
}

TablePopup::TableViewCell* DecoBgChangePopup::tableCellAtIndex(TableView* table, int index) {
    auto* cell = spareCell<DecoBgChangeCell>(table);
    // An index outside the list throws here instead of reading past its end.
    cell->setData(fields_.at(static_cast<std::size_t>(index))->getTypeId(), cellSizeForTable(table));
    return cell;
}

void DecoBgChangePopup::tableCellTouched(TableView*, TableViewCell* cell) {
    const Field& field = *fields_.at(static_cast<std::size_t>(cell->getIdx()));
    // The test below also does the switching: setCurrentField comes last, so it is called only
    // when the popup is open and the row is not the current one. If the cell is of another type,
    // the check for the current row is skipped.
    const auto* row = dynamic_cast<const DecoBgChangeCell*>(cell);
    // A switch that the save refused is not announced.
    if (isClosed() || (row && row->isCurrent()) || !FieldManager::getInstance()->setCurrentField(field.getTypeId()))
        return;

    NewFlagManager::getInstance()->clearFieldNewFlag(field.getTypeId());
    CommonPopup::create()->showWithCallback(text("deco_bg_change_popup_set_title", "確認"),
                                            text("deco_bg_change_popup_set_body", "配置しました！"), [this] {
                                                // The event waits until the player has closed the
                                                // message, and only then does this popup close.
                                                post(notif::kDecoFieldDidChange);
                                                close();
                                            });
}

void DecoBgChangePopup::leave() {
    // Clears the marks of all fields at once, where a switch clears just that of the chosen one.
    FieldManager::getInstance()->clearNewFlags();
    close();
}

} // namespace bramfin
