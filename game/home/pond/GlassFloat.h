#pragma once

#include "game/characters/ActorBase.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// A glass float with something in it, which rocks and glints until a tap bursts it. It opens only once.
class GlassFloat : public ActorBase, public HomeObject {
public:
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

protected:
    bool initWithActor(std::string_view name);
    /// Hands over what was inside, when the float has burst.
    virtual void open() = 0;

private:
    bool isTappable_ = true;
};

} // namespace bramfin
