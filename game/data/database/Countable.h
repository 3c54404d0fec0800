#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/SQLiteBase.h"

#include <string_view>

namespace bramfin {

/// A table of the save that counts how often each type was met.
class Countable : public SQLiteBase, public rill::Ref {
public:
    using SQLiteBase::SQLiteBase;

    /// The counts are cached as "countable_typeId".
    static constexpr std::string_view kCacheName = "countable";

    bool countUp(int typeId) { return addToColumn("count", typeId, 1, kCacheName); }
    int getCount(int typeId) const { return getColumn("count", typeId, 0, kCacheName); }
};

} // namespace bramfin
