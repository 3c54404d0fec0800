#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Asks for the year and month of birth, in a country with rules for children's privacy.
class AgeCheckPopup : public PopupBaseLayer, private rill::ui::EditBoxDelegate {
public:
    static AgeCheckPopup* create() { return rill::make<AgeCheckPopup>(); }
    bool init() override;

    /// Asks for the last confirmation of the date entered.
    void confirm();

private:
    void editBoxEditingDidBegin(rill::ui::EditBox*) override {}
    /// A field's text counts once its editing has ended: its leading digits, or 0.
    void editBoxEditingDidEnd(rill::ui::EditBox* editBox) override;
    void editBoxTextChanged(rill::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(rill::ui::EditBox*) override {}

    void check();

    rill::ui::EditBox* yearField_ = nullptr;
    rill::ui::EditBox* monthField_ = nullptr;
    MenuItemFile* okButton_ = nullptr;
    int year_ = 0;
    int month_ = 0;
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
