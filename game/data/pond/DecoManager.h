#pragma once

#include "engine/scene/Node.h"
#include "game/data/master/Catalogue.h"
#include "game/data/pond/Deco.h"

#include <vector>

namespace bramfin {

/// The decorations, and where they stand in the pond.
class DecoManager : public rill::Node {
public:
    static DecoManager* getInstance();

    /// Reads the master file again. Earlier pointers die.
    void reloadData() {
        decos_.load("decoration.json");
        ownedInShopOrder_ = false;
    }

    std::vector<Deco*> getDecos() const { return decos_.all(); }
    std::vector<Deco*> getSortedDecos() const { return inShopOrder(decos_.all()); }
    /// In file order after a load, and in shop order from the first purchase on.
    std::vector<Deco*> getOwnedDecos() const {
        return ownedInShopOrder_ ? inShopOrder(decos_.owned()) : decos_.owned();
    }
    /// For a decoration that has just been bought.
    void addOwned() { ownedInShopOrder_ = true; }

    /// These give null when there is none.
    Deco* getDeco(int typeId) const { return decos_.findType(typeId); }
    Deco* getDecoAtPlace(int spot) const;

    /// Moves a decoration to a spot, and puts away whatever stood there.
    bool placeDeco(int typeId, int spot);

    bool clearNewFlags();

private:
    DecoManager() { reloadData(); }

    Catalogue<Deco> decos_;
    bool ownedInShopOrder_ = false;
};

} // namespace bramfin
