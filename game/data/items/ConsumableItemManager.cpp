/*
 * Keeps the cached list of owned items in step with the save, and runs the timed VP-up mode. The
 * mode's flag and end time are both saved, so initData can take up the watch on a mode that was
 * already running. From then on each second's tick compares the end time with the clock, until the
 * flag is cleared and the listener dropped.
 */
#include "game/data/items/ConsumableItemManager.h"

#include "game/base/Notifications.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

namespace bramfin {

ConsumableItemManager* ConsumableItemManager::getInstance() {
    static ConsumableItemManager* const instance = new ConsumableItemManager;
    return instance;
}

void ConsumableItemManager::initData() {
    numChanged_.reset();
    numChanged_ =
        rill::ScopedListener(notif::kConsumableItemNumChanged, [this](rill::EventCustom*) { rebuildOwnedItems(); });
    // These pointers lead into items_, whose load makes them stale, so the list is emptied first
    // and rebuilt after.
    owned_.clear();
    items_.load("item_list.json");
    rebuildOwnedItems();
    if (isVpUpMode())
        addVpUpSecListener();
}

bool ConsumableItemManager::isVpUpMode() const {
    return E::getInstance()->getItemVpUpMode() == 1;
}

double ConsumableItemManager::getVpUpMultiplier() const {
    // A setting of 50 gives 1.5; dividing by 100.0 keeps the fraction that whole-number division
    // would drop.
    return 1 + OtherParameter::getInstance()->getItemVpUpPer().get() / 100.0;
}

int ConsumableItemManager::getVpUpModeRemainingSeconds() const {
    return static_cast<int>(TimeData().getItemVpUpEndTime() - WallClock::now());
}

bool ConsumableItemManager::startVpUpMode() {
    return startVpUpModeFor(OtherParameter::getInstance()->getItemVpUpSec().get());
}

bool ConsumableItemManager::startVpUpModeFor(int seconds) {
    Transaction transaction;
    E::getInstance()->setItemVpUpMode(1);
    TimeData().setItemVpUpEndTime(WallClock::now() + seconds);
    // Waits for the commit, so a start that could not be saved leaves no watch behind.
    Transaction::afterCommit([this] { addVpUpSecListener(); });
    postAfterCommit(notif::kVpUpModeStart);
    return transaction.commit();
}

void ConsumableItemManager::addVpUpSecListener() {
    if (!tick_)
        tick_ = rill::ScopedListener(notif::kSecTick, [this](rill::EventCustom*) { checkVpUpModeEnd(); });
}

void ConsumableItemManager::checkVpUpModeEnd() {
    // Strict: with an end of 1000, the mode still runs at 1000 and ends at the first tick past it.
    if (TimeData().getItemVpUpEndTime() < WallClock::now())
        finishVpUpMode();
}

// Only once the save holds the end: a failed write leaves the mode on there, so the watch stays to try again at the
// next tick rather than leave a mode with no end until the next launch.
void ConsumableItemManager::finishVpUpMode() {
    if (E::getInstance()->setItemVpUpMode(0)) {
        tick_.reset();
        post(notif::kVpUpModeFinish);
    }
}

} // namespace bramfin
