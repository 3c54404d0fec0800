#pragma once

#include "game/characters/ActorBase.h"

namespace bramfin {

class BramfinBase;

/// The breeder whom the player plays.
class Hero : public ActorBase {
public:
    static Hero* create() { return rill::make<Hero>(); }
    bool init() override;

    /// Takes the fish from its parent and carries it, behind an arm that is drawn over it.
    void holdBramfin(BramfinBase* fish);
    void playHold() { playWithArm("hold", true); }
    void playHoldRun() { playWithArm("hold-run", true); }
    void playHoldThrow() { playWithArm("hold-throw", false); }
    void hideArm();

private:
    void playWithArm(std::string_view label, bool loop);

    rill::RefPtr<ActorBase> arm_;
};

} // namespace bramfin
