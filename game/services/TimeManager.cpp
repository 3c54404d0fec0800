/*
 * The first getInstance call creates a node that schedules its own tick with the director's
 * scheduler. The key and the node's address together name that schedule, and stopTick must pass
 * the same pair to end it.
 */
#include "game/services/TimeManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/E.h"

namespace bramfin {

namespace {

TimeManager* instance = nullptr;

} // namespace

TimeManager* TimeManager::getInstance() {
    if (!instance)
        instance = new TimeManager;
    return instance;
}

// Clears the pointer so that a later getInstance creates a new node, and with it a new tick,
// instead of returning a deleted one.
TimeManager::~TimeManager() {
    instance = nullptr;
}

namespace {

constexpr std::string_view kTickKey = "tick";

} // namespace

TimeManager::TimeManager() {
    constexpr float kTickSeconds = 0.5f;
    rill::Director::getInstance()->getScheduler()->scheduleForever([this](float elapsed) { tick(elapsed); }, this,
                                                                   kTickSeconds, false, kTickKey);
}

void TimeManager::tick(float /*elapsed*/) {
    post(notif::kSecTick);
    E::getInstance()->recoverStaminaByTime();
    FoodManager::getInstance()->recoverFoodByTime();
    E::getInstance()->recoverCompetitionPointByTime();
}

// While this node exists, getInstance does not start the tick again, since only the constructor
// schedules it.
void TimeManager::stopTick() {
    rill::Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
}

} // namespace bramfin
