#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

#include <cstdint>

namespace bramfin {

/// Announces a gain of power. Show it with `open`.
class VPGetPopup : public PopupBaseLayer {
public:
    static VPGetPopup* create(std::string_view title, std::string_view message) {
        return rill::make<VPGetPopup>(title, message);
    }
    static VPGetPopup* createWithValues(std::uint64_t power) {
        return rill::make<VPGetPopup>(&VPGetPopup::initWithValues, power);
    }

    using PopupBaseLayer::init;
    bool init(std::string_view title, std::string_view message);
    bool initWithValues(std::uint64_t power);

protected:
    void didShownAlert() override;

private:
    Node* icon_ = nullptr;
    Node* message_ = nullptr;
    Node* okButton_ = nullptr;
};

} // namespace bramfin
