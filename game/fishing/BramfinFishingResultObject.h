#pragma once

#include "game/characters/BramfinBase.h"

namespace bramfin {

/// The fish that has just been caught: at its smallest, and with no shadow. A golden one sparkles.
class BramfinFishingResultObject : public BramfinBase {
public:
    static BramfinFishingResultObject* create() { return rill::make<BramfinFishingResultObject>(); }
    bool init() override;
};

} // namespace bramfin
