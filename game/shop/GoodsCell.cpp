/*
 * Supplies the pieces from which the shops' rows are put together. begin has to come first: it
 * sets the card and the table that the other pieces are placed on or refer to. Each piece then
 * adds its own nodes to the card, so emptying the cell in the next begin clears them all together.
 */
#include "game/shop/GoodsCell.h"

#include "game/base/DataUtil.h"
#include "game/data/player/NewFlagManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/controls/MenuEx.h"
#include "game/ui/town/GoodsFittings.h"

#include <algorithm>

namespace bramfin {
namespace {

constexpr Color3B kBlueOutline{65, 99, 115};
constexpr Vec2 kCaptionPosition{59, 61};
constexpr float kPriceHeight = 31;
constexpr float kPictureRoom = 112;

/// From the card's right edge to the middle of its button.
constexpr float kButtonInset = 87;

} // namespace

void GoodsCell::refreshRows(TableView* table) {
    const int count = table->getDataSource()->numberOfCellsInTableView(table);
    for (int index = 0; index < count; ++index) {
        // Rows without a cell at the moment give null and are passed over.
        if (table->cellAtIndex(index))
            table->updateCellAtIndex(index);
    }
}

void GoodsCell::begin(TableView* table, Size cellSize, std::string_view cardFile) {
    // A reused cell still carries the card of its previous row.
    removeAllChildren();
    table_ = table;
    card_ = place(this, sprite(cardFile), cellSize.center());
}

Sprite* GoodsCell::addPicture(std::string_view file, Vec2 position) {
    Sprite* picture = place(card_, sprite(file), position);
    const Size size = picture->getContentSize();
    // With kPictureRoom among the candidates the divisor is at least 112, so pictures are never
    // enlarged: 224 by 150 is scaled by 0.5, while 80 by 60 stays at 1.
    picture->setScale(kPictureRoom / std::max({size.width, size.height, kPictureRoom}));
    return picture;
}

void GoodsCell::addName(std::string_view name, float y, float width) {
    // German needs it: the creatures' "Glühwürmchenlaterne" is 314 wide.
    place(card_, fit(bodyLabel(name, 28), width), {160, y}, anchor::kLeft);
}

void GoodsCell::addRemark(std::string_view words, Vec2 position, Size room) {
    place(card_, fit(leftAligned(bodyLabel(words, 17)), room), position, anchor::kLeft);
}

void GoodsCell::addDescription(std::string words, Vec2 position, Size room) {
    // The old breaks become spaces so that the box alone decides where the lines wrap. The words
    // are taken by value, which leaves the caller's text unchanged.
    std::ranges::replace(words, '\n', ' ');
    place(card_, leftAligned(boxed(bodyLabel(words, 17), room)), position, anchor::kLeft);
}

void GoodsCell::addLock(std::string_view condition, float width, float y) {
    place(card_, sprite("images/town_detail_cell_icon_lock.png"), {174, 42});
    addRemark(condition, {194, y}, {width, 48});
}

void GoodsCell::addOwnedStamp() {
    place(card_, sprite(DataUtil::getLocalizedImagePath("images/town_detail_cell_badge_get")), {29, 123});
}

void GoodsCell::addNewMark(std::string_view newFlag) {
    if (NewFlagManager::getInstance()->isNew(newFlag))
        place(card_, NewIcon::create(22, true), {112, card_->getContentSize().height - 12});
}

// The menu sits at the card's origin, so the button's position is in card coordinates: on a card
// 600 wide its middle is at 600 - 87 = 513.
MenuItemFile* GoodsCell::addButton(std::string_view file, const OnTap& onTap, float y) {
    MenuEx* menu = place(card_, MenuEx::create(), {0, 0});
    menu->touchAreaNode = table_;
    return place(menu, repeatable(MenuItemFile::create(file, onTap)),
                 {card_->getContentSize().width - kButtonInset, y});
}

void GoodsCell::addPlainButton(std::string_view caption, std::string_view price, std::string_view icon,
                               const OnTap& onTap) {
    MenuItemFile* button = addButton("images/town_detail_diamond_cell_btn_normal.png", onTap);
    place(button, bodyLabel(caption, 16), kCaptionPosition);
    addPrice(button, bodyLabel(price, 24), icon, kPriceHeight);
}

void GoodsCell::addDiaButton(std::string_view caption, int price, const OnTap& onTap, float y) {
    MenuItemFile* button = addButton("images/town_detail_diamond_cell_btn_blue.png", onTap, y);
    // The caption goes onto the button first and gets its outline there, whereas the price label
    // is outlined before addPrice receives it.
    LabelUtil::addOutlineBehind(place(button, outlinedLabel(caption, 16, kBlueOutline, 3), kCaptionPosition));
    addPrice(button, LabelUtil::addOutlineBehind(outlinedLabel(std::to_string(price), 24, kBlueOutline, 3)),
             kDiaPriceIcon, kPriceHeight, 5);
}

} // namespace bramfin
