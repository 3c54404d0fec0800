#pragma once

#include "game/data/master/Upgradable.h"

namespace bramfin {

/// A kind of food. Its current value is the power of one piece.
class Food : public Upgradable {
public:
    Food(const MasterRecord& record, const LevelTables& tables) : Upgradable("foods", Kind::Food, record, tables) {}

    /// A food bought for the first time is the next to appear in the pond.
    bool levelUp() override;
    Buyable* getPreviousRecord() const override;

    virtual MaskedInt getMaskedBasePrice() const { return getBasePrice(); }
    virtual MaskedInt getMaskedUnlockBreederRank() const { return getUnlockBreederRank(); }
};

} // namespace bramfin
