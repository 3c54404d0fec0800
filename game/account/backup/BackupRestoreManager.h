#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace rill {
class EventListener;
}

namespace bramfin {

/// What is left of a restore once the download has become the save: the server makes this device the backup's home,
/// the fish's textures are composed, and the save is tidied. The save records each step, so a launch can carry on.
class BackupRestoreManager : public rill::Ref {
public:
    /// Made on first use, and kept for the rest of the run.
    static BackupRestoreManager* getInstance();

    bool needsMigration() const;

    /// Takes the remaining steps over the running screen, if there are any. They end with the finish popup and
    /// notif::kRestoreDataFinished, or with an alert and then notif::kRestoreDataError.
    void resumeRestore();

    void migrateServerStatus();
    void generatePattern();
    void finishRestore();

    /// Leaves behind what another platform's store sold, when the backup comes from there.
    void applyCrossPlatformRestore();

    ~BackupRestoreManager() override;

private:
    std::vector<rill::EventListener*> listeners_;
    int patternFinishCount_ = 0;
};

} // namespace bramfin
