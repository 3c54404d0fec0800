#pragma once

#include "game/characters/BramfinBase.h"

namespace bramfin {

/// The fish that has just been caught, at its smallest. A golden one sparkles. Its shadow and filtering are the
/// caller's to set.
class BramfinFishingResultObject : public BramfinBase {
public:
    static BramfinFishingResultObject* create() { return rill::make<BramfinFishingResultObject>(); }
    bool init() override;
};

} // namespace bramfin
