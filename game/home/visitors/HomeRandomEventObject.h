#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// The bottle that brings a random event to the pond. It sails in from the right, and then to and fro until a tap
/// starts the event.
class HomeRandomEventObject : public ActorBase, public HomeObject {
public:
    static HomeRandomEventObject* create(int eventId) { return rill::make<HomeRandomEventObject>(eventId); }
    using ActorBase::init;
    bool init(int eventId);
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    void sail(float seconds);
    void startEvent();

    int eventId_ = 0;
    bool tapped_ = false;
};

} // namespace bramfin
