#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace bramfin {

/// What the commentator says before the current match: a welcome, a word on the opponent, one on the player's fish,
/// and the rules.
///
/// A line may have several takes, which come round in turn from match to match. Nothing is left to chance, so a
/// resumed match says the same.
class CompetitionCommentaryManager : public rill::Ref {
public:
    static CompetitionCommentaryManager* create() { return rill::make<CompetitionCommentaryManager>(); }
    CompetitionCommentaryManager() { loadData(); }

    virtual void loadData();
    /// In order, in the language in force, with the names filled in.
    virtual std::vector<std::string> getCommentaries() const { return lines_; }
    virtual void setCommentaries(std::vector<std::string> lines) { lines_ = std::move(lines); }

private:
    std::vector<std::string> lines_;
};

} // namespace bramfin
