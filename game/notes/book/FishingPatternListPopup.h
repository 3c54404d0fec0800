#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Tells which groups of patterns the present rod can catch, and how rare each is.
class FishingPatternListPopup : public PopupBaseLayer {
public:
    static FishingPatternListPopup* create() { return rill::make<FishingPatternListPopup>(); }
    bool init() override;

private:
    /// What the scroll view shows.
    Node* container_ = nullptr;
};

} // namespace bramfin
