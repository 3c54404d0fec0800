/*
 * Loads the speaking parts, the opponent and the mayor, pairing each one's animation with a
 * character data file, which several may share.
 */
#include "game/characters/People.h"

#include "game/base/Text.h"

namespace bramfin {

bool Character::init(int id) {
    if (!initWaiting(format("character_%d", id)))
        return false;
    // Characters of one build share a shadow.
    const int layoutId = id == 5 || id == 6 ? 4 : id == 2 || id == 3 ? 1 : id;
    // So ids 5 and 6 read character_4.json, 2 and 3 read character_1.json, and 7 would read its
    // own.
    loadCharacterJson(format("json/swf/character_%d.json", layoutId));
    return true;
}

bool HeroEnemy::init(int type) {
    // The same data file as the player's hero, for both looks.
    loadCharacterJson("json/swf/character_1001.json");
    return initWaiting(type == 1 ? "hero_enemy2" : "hero_enemy");
}

bool Mayor::init() {
    if (!initWaiting("mayor"))
        return false;
    loadCharacterJson("json/swf/character_1003.json");
    return true;
}

bool MayorIntro::init() {
    if (!initWaiting("mayor_intro"))
        return false;
    loadCharacterJson("json/swf/character_1004.json");
    return true;
}

} // namespace bramfin
