#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// The glowing jellyfish that drifts through the pond to the left. A tap stops it and posts "NotifStartTidewispFever".
class Tidewisp : public ActorBase, public HomeObject {
public:
    /// `onLeft` is called just before it removes itself, tapped or not.
    static Tidewisp* create(Callback onLeft) { return rill::make<Tidewisp>(std::move(onLeft)); }
    using ActorBase::init;
    bool init(Callback onLeft);
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

    /// Flares up, posts "kNotifTidewispTapActionFinish" and leaves.
    void showFeverAnim();

private:
    void drift(float seconds);
    void addBurst();
    void addBanner();
    void moveOut(float seconds);

    Callback exitCallback_;
    bool tappable_ = true;
};

} // namespace bramfin
