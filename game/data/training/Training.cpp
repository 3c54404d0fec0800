/*
 * Builds a training from its master record, buys it or raises its level, and turns the record's
 * plain numbers into the action and the opening call of a session. TrainingManager hears of a
 * first purchase only through a callback that waits for the commit.
 */
#include "game/data/training/Training.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/training/TrainingManager.h"

namespace bramfin {

Training::Training(const MasterRecord& record, const LevelTables& tables)
    : Upgradable("trainings", Kind::Training, record, tables),
      bgId_(record.getInt("bg_id")),
      successPer_(record.getInt("success_per")),
      rewardPowerMaxRatio_(record.getFloat("reward_power_max_ratio")),
      startTextId_(record.getInt("start_text_id")) {}

bool Training::levelUp() {
    Transaction transaction;
    // Asked before the purchase, which changes the answer. The callback keeps the id and looks the
    // training up again, since a pointer would not survive a reload.
    if (!isOwned())
        Transaction::afterCommit([id = getTypeId()] {
            TrainingManager* trainings = TrainingManager::getInstance();
            if (const Training* bought = trainings->getTraining(id))
                trainings->addOwned(*bought);
        });
    Buyable::levelUp();
    return transaction.commit();
}

Buyable* Training::getPreviousRecord() const {
    // Ids are taken to run on from 1 without gaps: training 5 comes after training 4.
    return getTypeId() == 1 ? nullptr : TrainingManager::getInstance()->getTraining(getTypeId() - 1);
}

Training::ActionKind Training::getActionKind() const {
    // The first four places have one kind each, in the order of the kinds.
    constexpr int kFirstPlaceId = 1001;
    // Place 1001 gives 0, which is Attack, and 1004 gives 3, which is Ball. Place 1005 gives 4,
    // which is no kind, and so falls back to Attack.
    const auto kind = static_cast<ActionKind>(bgId_ - kFirstPlaceId);
    return kind >= ActionKind::Attack && kind <= ActionKind::Ball ? kind : ActionKind::Attack;
}

std::string Training::getStartText() const {
    const std::string line = startTextId_ == 2   ? text("training_text1_2", "とべ！ [[tollop_name]]")
                             : startTextId_ == 3 ? text("training_text1_3", "[[tollop_name]]！ ふんばれ！")
                                                 : text("training_text1_1", "[[tollop_name]]！ ぶつかれ！");
    return replaceTollopNameTag(line, B::getInstance()->getName());
}

} // namespace bramfin
