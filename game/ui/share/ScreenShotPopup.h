#pragma once

#include "engine/events/ScopedListener.h"
#include "game/ui/popups/PopupBaseLayer.h"

#include <string>
#include <vector>

namespace bramfin {

/// A photo that has just been taken, to share or to save. A child may only save it.
///
/// Each button ignores taps from its use until a tenth of a second later, or until the share's outcome is known.
class ScreenShotPopup : public PopupBaseLayer {
public:
    /// The kind names the screen that was captured; it changes nothing in the popup or the share.
    static ScreenShotPopup* create(const std::string& path, const std::string& words, const std::string& kind) {
        return rill::make<ScreenShotPopup>(path, words, kind);
    }
    ScreenShotPopup();
    using PopupBaseLayer::init;
    virtual bool init(const std::string& path, const std::string& words, const std::string& kind);

    /// Called once, when the popup has finished opening.
    void setOnShown(Callback onShown) { onShown_ = std::move(onShown); }

private:
    void share();
    void save();
    void scheduleEnableButton();
    void enableButtons();
    void didShownAlert() override;

    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPoint_;
    std::string path_;
    std::string words_;
    /// Heard from init until the popup is destroyed.
    std::vector<rill::ScopedListener> listeners_;
    MyMenuItem* shareButton_ = nullptr;
    MyMenuItem* saveButton_ = nullptr;
    Callback onShown_;
};

} // namespace bramfin
