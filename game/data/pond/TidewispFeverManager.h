#pragma once

/// When the Tidewisp visits the pond. The first visit follows the first time that the training points run out.
namespace bramfin::TidewispFeverManager {

/// After the first fever this is a draw: the wait is within a fifth of the tuned one, either way.
bool canAppear();
/// Restarts the wait and counts the event, in one transaction.
bool recordFever();

} // namespace bramfin::TidewispFeverManager
