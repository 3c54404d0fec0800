#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class SettingToggleButton;

/// The switch for the reminders. It can be turned only while the desktop is able to show notifications.
class PushSettingPopup : public PopupBaseLayer {
public:
    static PushSettingPopup* create() { return rill::make<PushSettingPopup>(); }
    bool init() override;

private:
    SettingToggleButton* switch_ = nullptr;
};

} // namespace bramfin
