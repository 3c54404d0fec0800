#pragma once

#include "game/fishing/fight/FishingResultCutin.h"

namespace bramfin {

/// Announces that the catch is a Wyrmlet. It counts that as an event and leads back to the pond, for a free try.
class FishingResultCutinForUrawaza : public FishingResultCutin {
public:
    static FishingResultCutinForUrawaza* create() { return rill::make<FishingResultCutinForUrawaza>(); }
    bool init() override { return FishingResultCutin::init(kRare); }

    void showBramfin() override;
    std::string getTitleText() const override;
    std::string getCommentText() const override;
    std::string getBonusText() const override;
    void handleTap() override;
};

} // namespace bramfin
