/*
 * Loads the hand's picture and keeps it moving 20 points down and back, 0.4 seconds each way.
 */
#include "game/ui/tutorial/TutorialPointerSprite.h"

#include "game/ui/Behaviour.h"

namespace bramfin {

bool TutorialPointerSprite::init() {
    if (!initWithFile("images/tutorial_hand.png"))
        return false;
    auto* poke = rill::EaseSineInOut::create(rill::MoveBy::create(0.4f, rill::Vec2(0, -20)));
    runForever(this, poke, poke->reverse());
    return true;
}

} // namespace bramfin
