#pragma once

#include "game/ui/gauges/PlayerGageBase.h"

namespace rill {
class Label;
}

namespace bramfin {

/// The breeder's rank, and the way to the next one.
class GageForPlayerRank : public PlayerGageBase {
public:
    static GageForPlayerRank* create() { return rill::make<GageForPlayerRank>(); }
    bool init() override;

private:
    std::uint64_t beginNextStep() override;
    void rankUp(Callback resume) override;

    rill::Label* rankLabel_ = nullptr;
    int rank_ = 0;
};

} // namespace bramfin
