#pragma once

#include "server/protocol/Json.h"

namespace bramfin {

/// What the support desk grants a player in one go.
struct Gift {
    /// Tells the gift from all others.
    std::string sortKey;
    int dia = 0;
    int coin = 0;
    int ticket = 0;
    int candy = 0;
    bool diaMachine = false;

    json::Object toJson() const;

    /// Nothing when a member is missing or of the wrong type.
    static std::optional<Gift> fromJson(const json::Object& object);
};

} // namespace bramfin
