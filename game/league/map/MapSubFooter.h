#pragma once

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

/// Whether the fish may enter a match now. One at its level cap gets its last match without a league point.
bool canEnterMatch();

/// The strip under the map: the call to compete, or until then the time left before the league point is back.
class MapSubFooter : public rill::Sprite {
public:
    /// `onRecovered` is called when a countdown ends.
    static MapSubFooter* create(Callback onRecovered) { return rill::make<MapSubFooter>(std::move(onRecovered)); }
    using Sprite::init;
    bool init(Callback onRecovered);

private:
    void showCallToCompete();
    void updateCountdown();

    Label* caption_ = nullptr;
    Node* icon_ = nullptr;
    Label* countdown_ = nullptr;
    rill::EventListenerCustom* tick_ = nullptr;
    Callback onRecovered_;
};

} // namespace bramfin
