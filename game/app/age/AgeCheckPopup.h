#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Asks for the year and month of birth, in a country with rules for children's privacy.
class AgeCheckPopup : public PopupBaseLayer {
public:
    static AgeCheckPopup* create() { return rill::make<AgeCheckPopup>(); }
    bool init() override;

private:
    void confirm();

    rill::ui::EditBox* yearField_ = nullptr;
    rill::ui::EditBox* monthField_ = nullptr;
};

/// Shows that date once more. Its OK stores it for good, and begins the game.
class AgeConfirmPopup : public PopupBaseLayer {
public:
    static AgeConfirmPopup* create(int year, int month) { return rill::make<AgeConfirmPopup>(year, month); }
    using PopupBaseLayer::init;
    bool init(int year, int month);

private:
    std::string describeDate() const;
    void accept();

    int year_ = 0;
    int month_ = 0;
};

} // namespace bramfin
