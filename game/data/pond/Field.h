#pragma once

#include "game/data/database/Buyable.h"

namespace bramfin {

class MasterRecord;

/// A pond that the player can move to. Story goals give them.
class Field : public Buyable {
public:
    explicit Field(const MasterRecord& record);

    bool levelUp() override;
    int getPrice() const override { return price_; }
    bool isShownInShop() const override { return false; }

private:
    int price_;
};

} // namespace bramfin
