/*
 * Makes bubbles of random size and opacity that sway, rise and then remove themselves.
 */
#include "game/ui/effects/Bubble.h"

#include "game/base/RandManager.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

using namespace rill;

namespace {

/// In points, and so in points a second.
constexpr float kSway = 50;

ActionInterval* swayBy(float x) {
    return EaseSineInOut::create(MoveBy::create(std::abs(x) / kSway, Vec2(x, 0)));
}

} // namespace

// One sway there and back takes 2 s, and the cast drops the remainder: a rise of 7 s gets 3 of
// them, or 6 s.
ActionInterval* bubbleSway(float seconds) {
    return Repeat::create(Sequence::create(swayBy(kSway), swayBy(-kSway)), static_cast<unsigned>(seconds * 0.5f));
}

bool Bubble::init() {
    if (!initWithFile("images/home_bubble.png"))
        return false;
    RandManager* dice = RandManager::getInstance();
    setScale(dice->getRandomFloat(0.3f, 1.2f));
    setOpacity(static_cast<std::uint8_t>(dice->getRandomInt(150, 255)));
    return true;
}

void Bubble::startRise(float height, float minDuration, float maxDuration) {
    RandManager* dice = RandManager::getInstance();
    const float seconds = dice->getRandomFloat(minDuration, maxDuration);
    // A drift of -30 takes 0.6 s and delays the swaying by as much. The removal waits for
    // whichever is longer, the sideways motion or the rise.
    const float drift = dice->getRandomFloat(-kSway, 0);
    run(this, together(Sequence::create(swayBy(drift), bubbleSway(seconds)), MoveBy::create(seconds, Vec2(0, height))),
        RemoveSelf::create());
}

} // namespace bramfin
