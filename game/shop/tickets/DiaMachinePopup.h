#pragma once

#include "engine/core/RefPtr.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace rill {
class EventListenerCustom;
}

namespace bramfin {

/// The dia machine, the time until it can dig again, and the button that starts it.
class DiaMachinePopup : public PopupBaseLayer {
public:
    static DiaMachinePopup* create() { return rill::make<DiaMachinePopup>(); }
    ~DiaMachinePopup() override;
    bool init() override;

    /// The dig, from the button.
    void start();
    /// The countdown; at 0 the button opens.
    void updateRemainingTime();
    /// The button's caption, outlined for whether it is enabled.
    void refreshButtonLabel();

private:
    void setReady(bool ready);
    void collect();

    Label* timeLabel_ = nullptr;
    MenuItemFile* digButton_ = nullptr;
    rill::RefPtr<rill::EventListenerCustom>
        secTickListener_; ///< Held: a director reset may free it before the popup goes.
};

} // namespace bramfin
