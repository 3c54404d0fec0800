#pragma once

namespace bramfin {

/// The last step of a restore, in one transaction: forgets what belonged to the old device, takes away what was bought
/// in another platform's store, and only with that marks the restore as done.
bool completeRestore();

} // namespace bramfin
