#pragma once

/// What is left of a restore once the download has become the save: the server makes this device the backup's home,
/// the fish's textures are composed, and the save is tidied. The save records each step, so a launch can carry on.
namespace bramfin::BackupRestoreManager {

bool needsMigration();

/// Takes the remaining steps over the running screen, if there are any. They end with the finish popup and
/// notif::kRestoreDataFinished, or with an alert and then notif::kRestoreDataError.
void resumeRestore();

} // namespace bramfin::BackupRestoreManager
