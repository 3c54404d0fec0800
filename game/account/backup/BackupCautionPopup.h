#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Explains how a game moves between devices, and what to keep in mind.
class BackupCautionPopup : public PopupBaseLayer {
public:
    static BackupCautionPopup* create() { return rill::make<BackupCautionPopup>(); }
    bool init() override;
};

} // namespace bramfin
