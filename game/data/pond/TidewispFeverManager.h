#pragma once

#include "engine/core/Ref.h"

namespace bramfin {

/// When the Tidewisp visits the pond. The first visit follows the first time that the training points run out.
class TidewispFeverManager : public rill::Ref {
public:
    /// After the first fever this is a draw: the wait is within a fifth of the tuned one, either way.
    static bool canAppear();
    /// Restarts the wait and counts the event, in one transaction.
    static bool recordFever();
};

} // namespace bramfin
