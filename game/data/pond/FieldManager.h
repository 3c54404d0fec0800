#pragma once

#include "game/data/master/Catalogue.h"
#include "game/data/pond/Field.h"

#include <vector>

namespace bramfin {

/// The ponds, and the one in use.
class FieldManager {
public:
    static FieldManager* getInstance();

    /// Reads the master file again. Earlier pointers die.
    void reloadData() { fields_.load("fields.json"); }

    std::vector<Field*> getFields() const { return fields_.all(); }
    std::vector<Field*> getOwnedFields() const { return fields_.owned(); }
    Field* getField(int id) const { return fields_.findType(id); }

    int getCurrentFieldId() const;
    bool setCurrentField(int id);

    bool clearNewFlags();

private:
    FieldManager() { reloadData(); }

    Catalogue<Field> fields_;
};

} // namespace bramfin
