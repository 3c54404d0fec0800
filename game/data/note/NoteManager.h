#pragma once

#include "engine/core/Ref.h"

namespace bramfin {

/// How complete the notebook's collections are. Percentages are rounded down; the extra leagues do not count. It keeps
/// nothing: every answer is counted afresh from the master data and the save.
class NoteManager : public rill::Ref {
public:
    static NoteManager* create() { return rill::make<NoteManager>(); }

    int getClearedLeagueCount() const;
    int getLeagueCompletePercent() const;
    int getFoundEventCount() const;
    int getEventCompletePercent() const;
    int getFoundPatternCount() const;
    int getPatternCompletePercent() const;
    int getTotalCompletePercent() const;
};

} // namespace bramfin
