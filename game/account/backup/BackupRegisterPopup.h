#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Has the player choose a backup ID. Once that is registered it gives way to the backup popup and a first backup.
class BackupRegisterPopup : public PopupBaseLayer, private rill::ui::EditBoxDelegate {
public:
    static BackupRegisterPopup* create() { return rill::make<BackupRegisterPopup>(); }
    bool init() override;

protected:
    void didShownAlert() override;

private:
    /// Nothing happens while the player types: the text is read when it is to be used.
    void editBoxEditingDidBegin(rill::ui::EditBox*) override {}
    void editBoxEditingDidEnd(rill::ui::EditBox*) override {}
    void editBoxTextChanged(rill::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(rill::ui::EditBox*) override {}

    void showConfirmPopup();
    void registerBackupId();
    void showFinishPopup();
    void showValidationError();

    rill::ui::EditBox* editBox_ = nullptr;
};

/// Asks whether an ID is right, as it cannot be changed later. The callback hears 1 for OK and 0 for a cancel.
class BackupIdConfirmPopup : public PopupBaseLayer {
public:
    static BackupIdConfirmPopup* create(const std::string& id) { return rill::make<BackupIdConfirmPopup>(id); }
    using PopupBaseLayer::init;
    virtual bool init(const std::string& id);

    /// Opens the popup.
    void show(std::function<void(int)> callback);

protected:
    void onBackKey() override;

private:
    void answer(int result);

    std::function<void(int)> callback_;
};

/// Says that the ID is registered and a key issued.
class BackupRegisterFinishPopup : public PopupBaseLayer {
public:
    static BackupRegisterFinishPopup* create() { return rill::make<BackupRegisterFinishPopup>(); }
    bool init() override;
};

} // namespace bramfin
