/*
 * Sets a float rocking and glinting, and on its first accepted tap plays the burst before open
 * hands over the contents.
 */
#include "game/home/pond/GlassFloat.h"

#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

using namespace rill;

bool GlassFloat::initWithActor(std::string_view name) {
    if (!initWaiting(name))
        return false;
    setRotation(10);
    auto* swing = EaseSineInOut::create(RotateBy::create(1, -20));
    // From 10 degrees, a turn of -20 leads to -10 and its reverse back to 10.
    runForever(this, swing, swing->reverse());
    addPondParticles(this, "particles/home_catchorb_flash.plist", getContentSize().center());
    setSwallowTouches(true);
    return true;
}

void GlassFloat::onTouchEnded(Touch* touch, Event* event) {
    // The exchange stands last, so a touch refused by the other checks does not use up the single
    // tap.
    if (isTouched() && isTouchEnabled() && std::exchange(isTappable_, false)) {
        SoundManager::playTabSE();
        // The callback's reference keeps the float alive until it is removed.
        playAnimation("tap", [this] { open([self = RefPtr<GlassFloat>(this)] { self->removeFromParent(); }); });
    }
    ActorBase::onTouchEnded(touch, event);
}

} // namespace bramfin
