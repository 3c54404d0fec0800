#pragma once

#include "game/characters/SupportZelkieObject.h"
#include "game/data/league/CompetitionManager.h"

namespace bramfin {

/// The creature that has come to cheer at a match.
class CompetitionSupporter : public SupportZelkieObject {
public:
    /// Seats a creature on the stage. Null for an id that no creature has.
    static CompetitionSupporter* addTo(rill::Node* stage, int typeId);

    /// Its cut-in, and the power that it sends to a fish on the same stage. `result` is not a failure. Ends in
    /// `notif::kCompetitionSupportAnimEnd`.
    void showSupportZelkieCutin(rill::Node* fish, SupportResult result);

private:
    std::string pose(std::string_view label) const;
    void startSupportAnim();
    void sendPower(rill::Vec2 offset, std::function<void()> onArrived);
    void startVpUpAnim();

    rill::Node* fish_ = nullptr;
    SupportResult result_ = SupportResult::Normal;
};

} // namespace bramfin
