#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

/// The newt that a fish may turn into.
class Drakkow : public ActorBase {
public:
    static Drakkow* create() { return rill::make<Drakkow>(); }
    bool init() override;
};

/// The heron. It has no shadow until it is given one.
class Skeel : public ActorBase {
public:
    static Skeel* create() { return rill::make<Skeel>(); }
    bool init() override { return initWaiting("zelkie_107"); }
    void loadShadow();
};

/// The shrimp that visits during a fever. It is drawn mirrored.
class Reefet : public ActorBase {
public:
    static Reefet* create(bool rare) { return rill::make<Reefet>(rare); }
    /// One in 1001 has the rare look.
    static Reefet* createRandom();
    using ActorBase::init;
    bool init(bool rare);
};

/// The seahorse that visits during a fever. It is drawn mirrored.
class Hartling : public ActorBase {
public:
    static Hartling* create(bool rare) { return rill::make<Hartling>(rare); }
    /// One in 1001 has the rare look.
    static Hartling* createRandom();
    using ActorBase::init;
    bool init(bool rare);
};

/// A fish in the back of the pond.
class BgFish : public ActorBase {
public:
    static BgFish* create() { return rill::make<BgFish>(); }
    bool init() override { return initWaiting("fish"); }
};

} // namespace bramfin
