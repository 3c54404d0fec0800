#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Offers the way to the support page, with what the desk will ask for: the support id and the game's version.
class SupportIdPopup : public PopupBaseLayer {
public:
    static SupportIdPopup* create() { return rill::make<SupportIdPopup>(); }
    bool init() override;

protected:
    void didShownAlert() override;

private:
    void refreshSupportId();
    void copySupportId() const;

    /// As it is stored, without the blanks that the label shows.
    std::string supportId_;
    Label* supportIdLabel_ = nullptr;
};

} // namespace bramfin
