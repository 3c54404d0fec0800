#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Takes the ID and key that another device was given, and downloads that backup. It stays open under the rest of
/// the restore, so that a failure leaves the player here.
class BackupRestorePopup : public PopupBaseLayer, private rill::ui::EditBoxDelegate {
public:
    static BackupRestorePopup* create() { return rill::make<BackupRestorePopup>(); }
    bool init() override;

private:
    /// A text counts once its editing has ended.
    void editBoxEditingDidEnd(rill::ui::EditBox* editBox) override;

    void showConfirm();
    void validate();
    void requestRestore();
    void onDownloaded(bool ok, const std::string& errorCode);
    /// The OK button answers one tap until this.
    void rearmOk();

    rill::ui::EditBox* idEditBox_ = nullptr;
    rill::ui::EditBox* keyEditBox_ = nullptr;
    MyMenuItem* okButton_ = nullptr;
    std::string backupId_;
    std::string backupKey_;
    int requestCount_ = 0;
};

/// The end of a restore. It cannot be closed: the game must be started again.
class BackupRestoreFinishPopup : public PopupBaseLayer {
public:
    static BackupRestoreFinishPopup* create() { return rill::make<BackupRestoreFinishPopup>(); }
    bool init() override;

protected:
    void onBackKey() override {}
};

} // namespace bramfin
