/*
 * Sails a bottle to and fro across the pond and opens its event when tapped. The sprite's flip
 * doubles as the heading, flipped meaning left, so sail() needs no separate direction. tapped_ is
 * set once the event is sure to open, and from then on it stops both the sailing and further taps.
 */
#include "game/home/visitors/HomeRandomEventObject.h"

#include "game/base/Notifications.h"
#include "game/data/career/EventRules.h"
#include "game/data/story/RandomEventManager.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventIntro.h"

namespace bramfin {

bool HomeRandomEventObject::init(int eventId) {
    if (!initWaiting("home_bottle"))
        return false;

    eventId_ = eventId;
    setFlipX(true);
    setSwallowTouches(true);
    addPondParticles(this, "particles/home_catchorb_flash.plist", getContentSize().center());
    schedule([this](float seconds) { sail(seconds); }, "sail");
    return true;
}

void HomeRandomEventObject::sail(float seconds) {
    constexpr float kSpeed = 70;
    constexpr float kTurningRoom = 160;
    if (tapped_)
        return;
    const float x = getPositionX();
    // The side decides the heading: in a pond 1000 wide, x 850 turns it left and x 150 right. A
    // bottle still beyond the right edge is also sent left, and so comes in.
    if (x < kTurningRoom || x > HomeManager::getInstance()->getPondSize().width - kTurningRoom)
        setFlipX(x >= kTurningRoom);
    setPositionX(x + (isFlipX() ? -kSpeed : kSpeed) * seconds);
}

void HomeRandomEventObject::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    if (isTouched() && isTouchEnabled() && !tapped_)
        startEvent();
    ActorBase::onTouchEnded(touch, event);
}

void HomeRandomEventObject::startEvent() {
    const NextStep step = career::goToEvent(RandomEventManager::getInstance()->getEventById(eventId_),
                                            RandomEventManager::kOwnBackground);
    // Any other destination leaves tapped_ unset, so the bottle sails on and can be tapped again.
    if (step.place != NextStep::Place::RandomEvent)
        return;

    tapped_ = true;
    SoundManager::playTabSE();
    post(notif::kHomeDisableTap);
    // The step is copied, as the scene opens after this function has returned.
    playAnimation("tap", [step] { openRandomEventScene(step); });
}

} // namespace bramfin
