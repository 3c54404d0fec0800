#pragma once

#include "engine/core/Ref.h"

namespace bramfin {

/// How complete the notebook's collections are. Percentages are rounded down; the extra leagues do not count.
class NoteManager : public rill::Ref {
public:
    static NoteManager* create() { return rill::make<NoteManager>(); }

    static int getClearedLeagueCount();
    static int getLeagueCompletePercent();
    static int getFoundEventCount();
    static int getEventCompletePercent();
    static int getFoundPatternCount();
    static int getPatternCompletePercent();
    static int getTotalCompletePercent();
};

} // namespace bramfin
