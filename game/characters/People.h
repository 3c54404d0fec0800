#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

/// A speaking part, by its id in characters.json.
class Character : public ActorBase {
public:
    static Character* create(int id) { return rill::make<Character>(id); }
    using ActorBase::init;
    bool init(int id);
};

/// The opposing breeder of a match. Type 1 has the second of the two looks.
class HeroEnemy : public ActorBase {
public:
    static HeroEnemy* create(int type) { return rill::make<HeroEnemy>(type); }
    using ActorBase::init;
    bool init(int type);
};

class Mayor : public ActorBase {
public:
    static Mayor* create() { return rill::make<Mayor>(); }
    bool init() override;
};

/// The mayor as the opening story shows him.
class MayorIntro : public ActorBase {
public:
    static MayorIntro* create() { return rill::make<MayorIntro>(); }
    bool init() override;
};

} // namespace bramfin
