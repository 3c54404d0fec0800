/*
 * Sets up the creatures by naming their animations, and picks the rare look of some of them by a
 * random draw.
 */
#include "game/characters/Creatures.h"

#include "game/base/RandManager.h"

namespace bramfin {

namespace {

bool drawRareLook() {
    return RandManager::getInstance()->getRandomInt(0, 1000) == 0;
}

} // namespace

bool Drakkow::init() {
    loadCharacterJson("json/swf/drakkow.json");
    return initWaiting("drakkow");
}

// Comes after init, which reads no shadow data for this creature. The shadow is the one for
// "wait", whatever label is playing.
void Skeel::loadShadow() {
    loadCharacterJson("json/swf/zelkie_107.json");
    updateShadow("wait");
}

Reefet* Reefet::createRandom() {
    return create(drawRareLook());
}

bool Reefet::init(bool rare) {
    const bool loaded = initWaiting(rare ? "zelkie_106" : "zelkie_105");
    // Set even if loading failed; the result kept above still reaches the caller.
    setFlipX(true);
    return loaded;
}

Hartling* Hartling::createRandom() {
    return create(drawRareLook());
}

bool Hartling::init(bool rare) {
    const bool loaded = initWaiting(rare ? "zelkie_104" : "zelkie_103");
    setFlipX(true);
    return loaded;
}

} // namespace bramfin
