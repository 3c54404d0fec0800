#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Shows the backup's ID and key and when it was last made, and makes it again.
class BackupPopup : public PopupBaseLayer {
public:
    static BackupPopup* create() { return rill::make<BackupPopup>(); }
    bool init() override;

    virtual bool isAutoStart() const { return autoStart_; }
    /// Has it make a backup as soon as it has opened.
    virtual void setAutoStart(bool autoStart) { autoStart_ = autoStart; }

    /// Starts one backup, a second later than the last one of this popup.
    void start();
    void updateDateLabels();

protected:
    void didShownAlert() override;
    void onBackKey() override;

private:
    void addDetails(Node* window);
    void addLastBackup(Node* page);
    void showResult(bool ok, bool isUpdate, const std::string& errorCode);

    Label* dateLabel_ = nullptr;
    Label* timeLabel_ = nullptr;
    int requestCount_ = 0;
    bool autoStart_ = false;
    /// From the start of a backup until its result.
    bool busy_ = false;
};

} // namespace bramfin
