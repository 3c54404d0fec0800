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

    /// Reads the master file again. Earlier pointers die.
    void reloadData();

    std::vector<Field*> getFields() const { return fields_.all(); }
    /// Those owned when the data were loaded, in file order, then those gained since, in the order gained.
    std::vector<Field*> getOwnedFields() const;
    /// For a field that has just been gained.
    void addOwned(int id);
    Field* getField(int id) const { return fields_.findType(id); }

    int getCurrentFieldId() const;
    bool setCurrentField(int id);

    bool clearNewFlags();

private:
    FieldManager() { reloadData(); }

    Catalogue<Field> fields_;
    std::vector<int> ownedIds_;
    bool gainedSinceLoad_ = false;
};

} // namespace bramfin
