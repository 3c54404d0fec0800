#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Tells how an event has ended the career, with a picture of it that can be shared.
class RandomEventRetirePopup : public PopupBaseLayer {
public:
    /// The numbers are those of the events' master file.
    enum class Type { Skeel = 1, Weir = 2, Sparkbob = 3, Evolution = 4, SkeelAtHome = 5 };

    static RandomEventRetirePopup* create(Type type) { return rill::make<RandomEventRetirePopup>(type); }
    using PopupBaseLayer::init;
    bool init(Type type);
};

} // namespace bramfin
