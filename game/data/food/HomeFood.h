#pragma once

#include "engine/core/Ref.h"
#include "game/data/database/SQLiteBase.h"

#include <map>

namespace bramfin {

/// The pieces of food that wait in the pond, by type.
class HomeFood : public SQLiteBase, public rill::Ref {
public:
    static HomeFood* create() { return rill::make<HomeFood>(); }
    HomeFood() : SQLiteBase("home_foods") {}
    bool init() { return true; }

    bool addFood(int typeId) { return addToColumn("num", typeId, 1); }

    /// Takes one piece away, if there is one.
    bool removeFood(int typeId);

    /// Pieces by type id. A type that has been eaten up stays listed, with 0.
    std::map<int, int> getNums() const;
    int getTotalNum() const;
};

} // namespace bramfin
