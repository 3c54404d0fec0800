/*
 * Buys, places and describes one decoration against its row in the decorations table. A first
 * purchase gathers its achievement, tutorial and new-flag changes in one transaction, while the
 * owned list of `DecoManager` waits for the commit. Placing asks `hasRow` first, writes
 * `place_id`, and only then refreshes the cached value that `getPlace` reads.
 */
#include "game/data/pond/Deco.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/player/BonusManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"

#include <optional>

namespace bramfin {

// The table name has to match the one given to `DecoManager`, whose search by spot reads the rows
// written here.
Deco::Deco(const MasterRecord& record)
    : Buyable("decorations", Kind::Decoration, record.getInt("id"), record.getText("name"), record.getText("desc"),
              record.getInt("shop_order_id")),
      price_(record.getInt("price")),
      bonusType_(record.getInt("bonus_type")),
      bonusNum_(record.getInt("bonus_num")),
      rewardCompetitionId_(record.getInt("reward_competition_id")) {}

// A later level-up skips the block below and just commits. The commit stands left of the `&&`, so
// it runs even when the level-up failed.
bool Deco::levelUp() {
    // Read before the level rises; afterwards a first purchase could not be told from a repeat.
    const bool wasOwned = isOwned();
    Transaction transaction;
    const bool levelled = Buyable::levelUp();
    if (levelled && !wasOwned) {
        // The owned list turns to shop order only once the purchase is saved.
        Transaction::afterCommit([typeId = getTypeId()] {
            // Looked up again by type id, because a reload in the meantime would have ended the
            // life of a captured pointer.
            DecoManager* decos = DecoManager::getInstance();
            decos->addOwned(decos->getDeco(typeId));
        });
        countAchievement(achievement::kDecorationsOwned);
        if (TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstDecoration, true)) {
            TutorialStatus::setUnlockTutorialDone(unlockflag::kDecorationHelp, true);
            TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstDecoration, false);
        }
        NewFlagManager::getInstance()->setDecoNewFlag(getTypeId());
        NewFlagManager::getInstance()->addFlagValue(newflag::kDecoForMenu, 1);
    }
    // The purchase and all that it brings are kept together, or none of it.
    const bool bought = transaction.commit() && levelled;
    // Whatever came of it, the rates are worked out afresh.
    BonusManager::getInstance()->clearCache();
    return bought;
}

// The callback runs only for a row, so an empty result leaves `found` false, and a failed query
// stays apart from it as nullopt. The columns do not change the answer.
std::optional<bool> Deco::hasRow(std::string_view columns) const {
    bool found = false;
    if (!query(format("SELECT %s FROM %s WHERE type_id=?", columns, getTableName()), {getTypeId()},
               [&found](const SQLiteStatement&) { found = true; }))
        return std::nullopt;
    return found;
}

// With no row there is nothing to write: the cached spot becomes 0 and the call succeeds. A failed
// query or update leaves the cache as it was.
bool Deco::removeFromPlace() {
    const std::optional<bool> found = hasRow("type_id");
    if (!found ||
        (*found && !execute(format("UPDATE %s SET place_id=0 WHERE type_id=%d", getTableName(), getTypeId()))))
        return false;
    cachePlace(0);
    return true;
}

// Does not look at who else holds the spot; `placeDeco` clears it first. For type 7 and spot 3, an
// existing row gets `place_id=3`, otherwise a row (3, 7) is inserted, its other columns left to
// the table's defaults.
bool Deco::setPlace(int spot) {
    const std::optional<bool> found = hasRow("*");
    if (!found)
        return false;
    const bool written =
        *found
            ? execute(format("UPDATE %s SET place_id=%d WHERE type_id=%d", getTableName(), spot, getTypeId()))
            : execute(format("INSERT INTO %s (place_id, type_id) values(%d, %d)", getTableName(), spot, getTypeId()));
    // After a failed write the old cached spot stays, so `getPlace` does not report one that was
    // never stored.
    if (written)
        cachePlace(spot);
    return written;
}

bool Deco::canAfford() const {
    return E::getInstance()->getDiamond() >= price_;
}

// A bonus number of 5 ends as "+5個" for the food capacity and as "+5%" for the other types.
std::string Deco::getBonusDescription() const {
    const BonusTypeRecord bonus =
        BonusManager::getInstance()->getBonusType(static_cast<BonusType>(getBonusType().get()));
    const std::string pattern = bonus.id == static_cast<int>(BonusType::FoodCapacity)
                                    ? text("deco_bonus_desc_food_max", "[[bonus_type_name]] +[[bonus_type_num]]個")
                                    : text("deco_bonus_desc", "[[bonus_type_name]] +[[bonus_type_num]]%");
    return replaceBonusTypeNumTag(replaceBonusTypeNameTag(pattern, bonus.name), getBonusNum());
}

} // namespace bramfin
