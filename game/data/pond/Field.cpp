/*
 * Gives the player a field, raising its new flags within the same transaction and telling
 * `FieldManager` after the commit.
 */
#include "game/data/pond/Field.h"

#include "game/data/database/Transaction.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/FieldManager.h"

namespace bramfin {

Field::Field(const MasterRecord& record)
    : Buyable("fields", Kind::Other, record.getInt("id"), record.getText("name"), record.getText("desc")),
      price_(record.getInt("price")) {}

bool Field::levelUp() {
    Transaction transaction;
    // Asked before `Buyable::levelUp`, which would make the field owned and so hide that this is
    // the first gain.
    if (!isOwned()) {
        NewFlagManager::getInstance()->setFlag(newflag::kField(getTypeId()));
        NewFlagManager::getInstance()->addFlagValue(newflag::kFieldForMenu, 1);
        Transaction::afterCommit([id = getTypeId()] {
            // Fetched by id at commit time, so no pointer is kept across a reload.
            FieldManager* fields = FieldManager::getInstance();
            fields->addOwned(fields->getField(id));
        });
    }
    Buyable::levelUp();
    return transaction.commit();
}

} // namespace bramfin
