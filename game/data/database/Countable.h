#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/SQLiteBase.h"

namespace bramfin {

/// A table of the save that counts how often each type was met.
class Countable : public rill::Ref, public SQLiteBase {
public:
    using SQLiteBase::SQLiteBase;

    bool countUp(int typeId) { return addToColumn("count", typeId, 1); }
    int getCount(int typeId) const { return getColumn("count", typeId); }
};

} // namespace bramfin
