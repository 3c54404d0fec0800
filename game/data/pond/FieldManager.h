#pragma once

#include "engine/scene/Node.h"
#include "game/data/master/Catalogue.h"
#include "game/data/pond/Field.h"

#include <vector>

namespace bramfin {

/// The ponds, and the one in use.
class FieldManager : public rill::Node {
public:
    static FieldManager* getInstance();

    virtual std::vector<Field*> getFields() const { return fields_.all(); }
    /// Those owned when the data were loaded, in file order, then those gained since, in the order gained: the shop
    /// order, which would sort them, is the same for every field. The list is checked against the save when asked
    /// for, so a gain that was undone leaves nothing in it.
    virtual std::vector<Field*> getOwnedFields() const;

    /// Reads the master file, and the field in use from the player's record. Earlier pointers die.
    void loadData();
    void reloadData() { loadData(); }

    /// For a field that has just been gained.
    void addOwned(const Field* field);
    Field* getField(int id) const { return fields_.findType(id); }

    int getCurrentFieldId() const { return currentFieldId_; }
    bool setCurrentField(int id);

    bool clearNewFlags();

private:
    FieldManager() = default;

    Catalogue<Field> fields_;
    std::vector<int> ownedIds_;
    bool gainedSinceLoad_ = false;
    int currentFieldId_ = 0;
};

} // namespace bramfin
