#pragma once

#include "game/ui/gauges/PlayerGageBase.h"

namespace bramfin {

/// At the last breeder rank, the way to the next handful of candy.
class GageForCandy : public PlayerGageBase {
public:
    static GageForCandy* create() { return rill::make<GageForCandy>(); }
    bool init() override;

private:
    std::uint64_t beginNextStep() override;
    void rankUp(Callback resume) override;
};

} // namespace bramfin
