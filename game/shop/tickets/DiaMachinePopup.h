#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The dia machine, the time until it can dig again, and the button that starts it.
class DiaMachinePopup : public PopupBaseLayer {
public:
    static DiaMachinePopup* create() { return rill::make<DiaMachinePopup>(); }
    bool init() override;

private:
    void updateRemainingTime();
    void setReady(bool ready);
    void refreshButtonLabel();
    void start();
    void collect();

    Label* timeLabel_ = nullptr;
    MenuItemFile* digButton_ = nullptr;
};

} // namespace bramfin
