#pragma once

#include "server/Database.h"
#include "server/protocol/Gift.h"

namespace bramfin::server {

/// Lays a gift aside for a player, under a new sort key. False when nobody has that support id.
bool grantGift(Database& database, std::string_view supportId, Gift gift);

} // namespace bramfin::server
