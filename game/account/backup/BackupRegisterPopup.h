#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace rill::ui {
class EditBox;
}

namespace bramfin {

/// Has the player choose a backup ID. Once that is registered it gives way to the backup popup and a first backup.
class BackupRegisterPopup : public PopupBaseLayer {
public:
    static BackupRegisterPopup* create() { return rill::make<BackupRegisterPopup>(); }
    bool init() override;

protected:
    void didShownAlert() override;

private:
    void showConfirmPopup();
    void registerBackupId();
    void showFinishPopup();

    rill::ui::EditBox* editBox_ = nullptr;
};

/// Asks whether an ID is right, as it cannot be changed later.
class BackupIdConfirmPopup : public PopupBaseLayer {
public:
    static BackupIdConfirmPopup* create(std::string_view id, Callback onConfirmed) {
        return rill::make<BackupIdConfirmPopup>(id, std::move(onConfirmed));
    }
    using PopupBaseLayer::init;
    bool init(std::string_view id, Callback onConfirmed);
};

/// Says that the ID is registered and a key issued.
class BackupRegisterFinishPopup : public PopupBaseLayer {
public:
    static BackupRegisterFinishPopup* create() { return rill::make<BackupRegisterFinishPopup>(); }
    bool init() override;
};

} // namespace bramfin
