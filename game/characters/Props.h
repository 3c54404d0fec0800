#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

/// The glitter on a support creature.
class Sparkle : public ActorBase {
public:
    static Sparkle* create() { return rill::make<Sparkle>(); }
    bool init() override { return initWaiting("sparkle"); }
};

/// The line and float that go with `HeroFishing`, label for label.
class Rod : public ActorBase {
public:
    static Rod* create() { return rill::make<Rod>(); }
    bool init() override { return initWaiting("rod"); }
};

/// The apparatus of a training.
class TrainingItemObject : public ActorBase {
public:
    static TrainingItemObject* create(int trainingId) { return rill::make<TrainingItemObject>(trainingId); }
    using ActorBase::init;
    bool init(int trainingId) { return initWaiting("training_" + std::to_string(trainingId)); }
};

} // namespace bramfin
