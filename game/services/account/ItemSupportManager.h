#pragma once

#include "server/protocol/Gift.h"

#include <functional>

/// Fetches the gifts of the support desk. The server lists a gift for ever; the save's log of them is what has each
/// credited exactly once.
namespace bramfin::ItemSupportManager {

/// With neither a gift nor an error code, nothing was waiting.
using Result = std::function<void(const std::optional<Gift>& credited, const std::string& errorCode)>;

/// Asks which gifts are waiting, notes them, and has the oldest that is not yet credited handed out.
void fetchGift(Result result);

/// Credits a gift and marks it in the log, both or neither. False as well for a gift that is not waiting there.
bool applyItemData(const Gift& gift);

/// Notes a gift as waiting, unless the log knows it.
bool saveSortKey(const std::string& sortKey);

/// The token by which the game server knows this client, from the installation's settings.
std::string buildAuthToken();

} // namespace bramfin::ItemSupportManager
