#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

/// A glass float with something in it, which rocks and glints until a tap bursts it. It opens only once.
class GlassFloat : public ActorBase, public HomeObject {
public:
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

protected:
    bool initWithActor(std::string_view name);
    /// Hands over what was inside, when the float has burst. `onClosed` takes the float away, and is to be run once
    /// what shows the contents has closed.
    virtual void open(Callback onClosed) = 0;

private:
    bool isTappable_ = true;
};

} // namespace bramfin
