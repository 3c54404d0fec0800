#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/SQLiteBase.h"
#include "game/data/master/Catalogue.h"
#include "game/data/pond/Deco.h"

#include <vector>

namespace bramfin {

/// The decorations, and where they stand in the pond.
class DecoManager : public rill::Node, public SQLiteBase {
public:
    static DecoManager* getInstance();

    virtual std::vector<Deco*> getDecos() const { return decos_.all(); }
    /// In file order after a load, and in shop order from the first purchase on. The list is worked out from the
    /// save when asked for, so a purchase counts at once, in the bonuses too, even inside a larger transaction, and
    /// one that was undone leaves nothing in it.
    virtual std::vector<Deco*> getOwnedDecos() const {
        return ownedInShopOrder_ ? inShopOrder(decos_.owned()) : decos_.owned();
    }

    /// Reads the master file. Earlier pointers die.
    void loadData();
    void reloadData() { loadData(); }

    std::vector<Deco*> getSortedDecos() const { return inShopOrder(decos_.all()); }
    /// For a decoration that has just been bought: from now on the owned ones come in shop order.
    void addOwned(const Deco* deco);

    /// These give null when there is none.
    Deco* getDeco(int typeId) const { return decos_.findType(typeId); }
    Deco* getDecoAtPlace(int spot) const;

    /// Moves a decoration to a spot, and puts away whatever stood there: both or neither.
    bool placeDeco(int typeId, int spot);

    bool clearNewFlags();

private:
    DecoManager() : SQLiteBase("decorations") {}

    Catalogue<Deco> decos_;
    bool ownedInShopOrder_ = false;
};

} // namespace bramfin
