#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// The glowing jellyfish that drifts through the pond to the left. A tap stops it and posts "NotifStartTidewispFever".
class Tidewisp : public ActorBase, public HomeObject {
public:
    static Tidewisp* create() { return rill::make<Tidewisp>(); }
    bool init() override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

    /// Called just before it removes itself, tapped or not. Empty at first.
    void setExitCallback(Callback onLeft) { exitCallback_ = std::move(onLeft); }

    /// Flares up, posts "kNotifTidewispTapActionFinish" and leaves.
    void showFeverAnim();
    /// Leaves to the left in two seconds.
    void moveOut();

private:
    void drift(float seconds);
    void addBurst();
    void leave(float seconds);

    bool tappable_ = true;
    Callback exitCallback_;
};

} // namespace bramfin
