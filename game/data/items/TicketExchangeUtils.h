#pragma once

#include "game/data/database/Masked.h"

#include <optional>
#include <vector>

namespace bramfin {

/// One prize of the ticket exchange.
struct TicketExchangeItem {
    /// In place of an item's id.
    static constexpr int kDiaMachine = 777;

    int id = 0;
    MaskedInt itemId;
    MaskedInt num;
};

/// Tickets buy a fixed series of prizes, one after the other.
namespace TicketExchangeUtils {

inline constexpr int kPrice = 500;

/// A player who brought the dia machine along from another platform gets other prizes.
std::vector<TicketExchangeItem> loadExchangeList();

/// The id of the prize that comes next.
int getCurrentItemId();

/// Pays for the next prize and hands it over, in one transaction. Gives nothing, and changes nothing, when the tickets
/// are too few, no prize is left or the save fails.
std::optional<TicketExchangeItem> buyByTicket();

} // namespace TicketExchangeUtils

} // namespace bramfin
