#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/MenuItemFile.h"

/// The parts that the shops' rows and popups have in common.
namespace bramfin {

class SupportZelkie;

inline constexpr std::string_view kCoinPriceIcon = "images/town_detail_cell_btn_icon_coin.png";
inline constexpr std::string_view kDiaPriceIcon = "images/town_detail_cell_btn_icon_diamond.png";
inline constexpr std::string_view kCandyPriceIcon = "images/town_detail_cell_btn_icon_candy.png";
inline constexpr std::string_view kTicketPriceIcon = "images/town_detail_cell_btn_icon_ticket.png";

/// Centres an amount and its currency on a button at the height `y`, in the order that the language likes.
void addPrice(Node* button, Label* amount, std::string_view icon, float y, float gap = 7);

/// The two buttons at the foot of a popup that offers something. Each is 238 x 98.
MenuItemFile* declineButton(std::string_view caption, const OnTap& onTap, int outline = 5);
MenuItemFile* payButton(std::string_view caption, int price, std::string_view icon, const OnTap& onTap);

/// One star for each of the creature's ranks, lit for those it has. `stem` is the pictures' name up to "_on.png".
void addRankStars(Node* parent, const SupportZelkie& creature, std::string_view stem, Vec2 first, float step);

/// The top of a creature's popup, from its picture at the height `y` down to its skill, whose text begins at the
/// height `skillTop` and grows downwards.
void addCreatureProfile(Node* window, const SupportZelkie& creature, std::string_view skillHeading, float y,
                        float skillTop);

} // namespace bramfin
