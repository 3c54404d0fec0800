/*
 * Decides whether a fever visit may happen now, and records one that did. The first visit depends
 * only on the stamina unlock flag, later ones on the time since the last recorded fever. Recording
 * ends the first-visit case and restarts the wait, so each visit has to be recorded.
 */
#include "game/data/pond/TidewispFeverManager.h"

#include "game/base/Dice.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

namespace bramfin {

bool TidewispFeverManager::canAppear() {
    if (TutorialStatus::isInTutorial() || TutorialStatus::getUnlockTutorialFlag(unlockflag::kOutOfStamina) == 0)
        return false;
    // recordFever writes false to this flag, which sends later calls on to the timed check.
    const bool isFirstVisit = TutorialStatus::isUnlockTutorialDone(unlockflag::kOutOfStamina, true);
    if (isFirstVisit)
        return true;

    const auto waited = static_cast<float>(WallClock::now() - TimeData().getLastTidewispFeverTime());
    const auto meanWait = static_cast<float>(OtherParameter::getInstance()->getTidewispFeverDurationSec().get());
    // With a mean wait of 1000 seconds the threshold lies between 800 and 1200. It is drawn anew
    // on every call, so asking often favours an early visit.
    return waited > dice::between(0.8f, 1.2f) * meanWait;
}

bool TidewispFeverManager::recordFever() {
    Transaction transaction;
    TutorialStatus::setUnlockTutorialDone(unlockflag::kOutOfStamina, false);
    TimeData().setLastTidewispFeverTime(WallClock::now());
    // If the master file lacks the event, the wait still restarts and only the count is skipped.
    if (const RandomEvent* fever = RandomEventManager::getInstance()->getEventById(RandomEvent::kFever))
        fever->incrementCount();
    return transaction.commit();
}

} // namespace bramfin
