#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <string>

namespace bramfin {

/// A photo that has just been taken, to share or to save.
class ScreenShotPopup : public PopupBaseLayer {
public:
    static ScreenShotPopup* create(const std::string& path, const std::string& words) {
        return rill::make<ScreenShotPopup>(path, words);
    }
    using PopupBaseLayer::init;
    bool init(const std::string& path, const std::string& words);
};

} // namespace bramfin
