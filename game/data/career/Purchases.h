#pragma once

namespace bramfin {

class ConsumableItem;
class Deco;
class SupportZelkie;
class Upgradable;

/// Each purchase takes the price and hands over the goods in one transaction. It gives false, and changes nothing,
/// when the thing is not on sale, the player cannot pay, or the save fails.
namespace career {

/// The next level of a food or a training, for coins.
bool buy(Upgradable& goods);

/// For dia.
bool buy(Deco& deco);
bool buy(ConsumableItem& item);

/// The creature for dia, or once it is owned its next level for candy.
bool buy(SupportZelkie& creature);

/// Whether its next level is on sale and the player has the coins.
bool canBuy(const Upgradable& goods);

} // namespace career
} // namespace bramfin
