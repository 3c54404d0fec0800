/*
 * Reads and moves the tutorial's stored step and its one-time flags, both kept through E. Steps
 * are compared by number, so a later step implies the earlier ones, while flags have three states
 * so that a caller can choose what an unset one means.
 */
#include "game/data/player/TutorialStatus.h"

#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"

#include <array>

namespace bramfin::TutorialStatus {
namespace {

enum StoredFlag { kUnset = 0, kFalse = 1, kTrue = 2 };

struct ItemGift {
    int itemId;
    int count;
};

constexpr std::array kCompletionGifts{ItemGift{1, 5}, ItemGift{3, 2}};

void grantCompletionRewards() {
    E::getInstance()->addDia(OtherParameter::getInstance()->getTutorialClearDia().get(), true, true);
    for (const ItemGift& gift : kCompletionGifts) {
        // An id without an item is skipped, and the remaining gifts are still given.
        if (auto* item = ConsumableItemManager::getInstance()->getItem(gift.itemId))
            item->addOwnNum(gift.count);
    }
    NewFlagManager::getInstance()->setFlag(newflag::kTown);
    NewFlagManager::getInstance()->setGoalFlag();
}

} // namespace

TutorialStep getStatus() {
    return static_cast<TutorialStep>(E::getInstance()->getTutorialStatus());
}

// The old step is not compared, so each call with Finished grants the rewards.
bool setStatus(TutorialStep step) {
    Transaction transaction;
    E::getInstance()->setTutorialStatus(static_cast<int>(step));
    if (step == TutorialStep::Finished)
        grantCompletionRewards();
    return transaction.commit();
}

bool isAtLeast(TutorialStep step) {
    return getStatus() >= step;
}

// With step 5 stored, 6 gives true and 7 gives false.
bool isNextStep(TutorialStep step) {
    return static_cast<int>(step) - 1 == static_cast<int>(getStatus());
}

int getUnlockTutorialFlag(int id) {
    return E::getInstance()->getUnlockTutorialFlag(id);
}

// A stored 1 gives false and a 2 gives true; whenUnset decides for 0 alone.
bool isUnlockTutorialDone(int id, bool whenUnset) {
    const int flag = getUnlockTutorialFlag(id);
    return flag == kUnset ? whenUnset : flag != kFalse;
}

bool setUnlockTutorialDone(int id, bool done) {
    return E::getInstance()->setUnlockTutorialFlag(id, done ? kTrue : kFalse);
}

// An unset flag counts as true, so the tutorial is due until 1 is stored.
bool isUnlockTutorial5Done() {
    return isUnlockTutorialDone(unlockflag::kSupportZelkie, true);
}

bool canShowSupportZelkies() {
    return isUnlockTutorial5Done() && !SupportZelkieManager::getInstance()->getOwned().empty();
}

bool isNotCoppaMode() {
    return !SystemData().isCoppaModeOn();
}

// False when there is no such decoration or when its levelUp returns false.
bool grantTutorialDecoration() {
    Deco* decoration = DecoManager::getInstance()->getDeco(kTutorialDecorationId);
    return decoration && decoration->levelUp();
}

} // namespace bramfin::TutorialStatus
