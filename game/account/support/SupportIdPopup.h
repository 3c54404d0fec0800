#pragma once

#include "engine/events/EventCustom.h"
#include "game/ui/popups/PopupBaseLayer.h"

#include <vector>

namespace bramfin {

/// Offers the way to the support page, with what the desk will ask for: the support id and the game's version.
class SupportIdPopup : public PopupBaseLayer {
public:
    static SupportIdPopup* create() { return rill::make<SupportIdPopup>(); }
    /// Takes its listeners away before the popup goes, so that a late outcome reaches nothing.
    ~SupportIdPopup() override;

    bool init() override;

    /// Shows the stored id in groups of four; without one, the label keeps what it says.
    void refreshSupportId();
    void copySupportId() const;

protected:
    /// Without an id, asks for one behind the busy indicator, or closes after telling why it cannot.
    void didShownAlert() override;

private:
    /// As it is stored, without the blanks that the label shows.
    std::string supportId_;
    Label* supportIdLabel_ = nullptr;
    std::vector<rill::EventListenerCustom*> listeners_;
};

} // namespace bramfin
