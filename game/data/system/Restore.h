#pragma once

namespace bramfin {

/// The last step of a restore, in one transaction: forgets what belonged to the old device, takes away what was bought
/// in another platform's store, and only with that marks the restore as done.
bool completeRestore();

/// When the save came from the other platform: takes away what its store sold (dia, tickets and their marks, the
/// purchase log's rows of that platform) and keeps a dia machine's ownership in mind. Then the save is this platform's.
void applyCrossPlatformRestore();

} // namespace bramfin
