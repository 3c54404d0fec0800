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

namespace bramfin {

Deco::Deco(const MasterRecord& record)
    : Buyable("decorations", Kind::Decoration, record.getInt("id"), record.getText("name"), record.getText("desc"),
              record.getInt("shop_order_id")),
      price_(record.getInt("price")),
      bonusType_(record.getInt("bonus_type")),
      bonusNum_(record.getInt("bonus_num")),
      rewardCompetitionId_(record.getInt("reward_competition_id")) {}

bool Deco::levelUp() {
    Transaction transaction;
    const bool wasOwned = isOwned();
    if (!wasOwned) {
        countAchievement(achievement::kDecorationsOwned);
        if (TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstDecoration, true)) {
            TutorialStatus::setUnlockTutorialDone(unlockflag::kDecorationHelp, true);
            TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstDecoration, false);
        }
        NewFlagManager::getInstance()->setDecoFlag(getTypeId());
        NewFlagManager::getInstance()->addFlagValue(newflag::kDecoForMenu, 1);
    }
    Buyable::levelUp();
    const bool bought = transaction.commit();
    if (bought && !wasOwned)
        DecoManager::getInstance()->addOwned();
    // Whatever came of it, the rates are worked out afresh.
    BonusManager::getInstance()->clearCache();
    return bought;
}

bool Deco::canAfford() const {
    return E::getInstance()->getDiamond() >= price_;
}

std::string Deco::getBonusDescription() const {
    const BonusTypeRecord bonus = BonusManager::getInstance()->getBonusType(getBonusType());
    const std::string pattern = bonus.id == static_cast<int>(BonusType::FoodCapacity)
                                    ? text("deco_bonus_desc_food_max", "[[bonus_type_name]] +[[bonus_type_num]]個")
                                    : text("deco_bonus_desc", "[[bonus_type_name]] +[[bonus_type_num]]%");
    return replaceBonusTypeNumTag(replaceBonusTypeNameTag(pattern, bonus.name), bonusNum_);
}

} // namespace bramfin
