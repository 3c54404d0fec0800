/*
 * Declares a popup that is made either from ready texts or from an amount, which it words itself.
 */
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
        // The member pointer names the initializer to run, in place of `init`.
        return rill::make<VPGetPopup>(&VPGetPopup::initWithValues, power);
    }

    using PopupBaseLayer::init;
    virtual bool init(std::string_view title, std::string_view message);
    virtual bool initWithValues(std::uint64_t power);

protected:
    void didShownAlert() override;

private:
    // Set in `init` and used again by `didShownAlert`, so `init` must have succeeded before the
    // popup is opened.
    Node* icon_ = nullptr;
    Node* message_ = nullptr;
    MenuItemFile* okButton_ = nullptr;
};

} // namespace bramfin
