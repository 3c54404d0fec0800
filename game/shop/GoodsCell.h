#pragma once

#include "engine/widgets/TableView.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

using rill::extension::TableView;

/// A row in one of the shops' lists: a card with a picture at its left and a button at its right.
///
/// The table hands a cell to another row at any time, so what a button sets off holds on to the goods and the table,
/// never to the cell.
class GoodsCell : public rill::extension::TableViewCell {
public:
    /// Builds the rows in view anew, without scrolling.
    static void refreshRows(TableView* table);

protected:
    static constexpr Vec2 kPicturePosition{78, 69};

    /// Empties the cell and lays a card in its middle. Everything else goes onto the card.
    void begin(TableView* table, Size cellSize, std::string_view cardFile);

    Node* card() const { return card_; }
    TableView* table() const { return table_; }

    /// Shrinks the picture to the room that it has.
    Sprite* addPicture(std::string_view file, Vec2 position = kPicturePosition);
    void addName(std::string_view name, float y = 111, float width = 390);

    /// Small print, from the left.
    void addRemark(std::string_view words, Vec2 position, Size room);

    /// The same for a description, whose lines were broken for a wider place.
    void addDescription(std::string words, Vec2 position, Size room);

    /// Says what must happen before the goods can be had, in small print at the height `y` beside a padlock.
    void addLock(std::string_view condition, float width = 360, float y = 38);

    void addOwnedStamp();
    void addNewMark(std::string_view newFlag);

    /// It fires at every tap that begins inside the table and does not scroll it.
    MenuItemFile* addButton(std::string_view file, const OnTap& onTap, float y = 65);

    /// A button that shows a price. The plain one is cream, and the one for dia is blue.
    void addPlainButton(std::string_view caption, std::string_view price, std::string_view icon, const OnTap& onTap);
    void addDiaButton(std::string_view caption, int price, const OnTap& onTap, float y = 65);

private:
    TableView* table_ = nullptr;
    Node* card_ = nullptr;
};

} // namespace bramfin
