#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The switches for music and effects. Each is saved, and takes effect, as it is flipped.
class SoundSettingPopup : public PopupBaseLayer {
public:
    static SoundSettingPopup* create() { return rill::make<SoundSettingPopup>(); }
    bool init() override;
};

} // namespace bramfin
