#pragma once

#include "engine/scene/Layer.h"

namespace bramfin {

/// The crowd's shouts, which fly across a match from right to left.
class CompetitionYellLayer : public rill::Layer {
public:
    static CompetitionYellLayer* create() { return rill::make<CompetitionYellLayer>(); }

    void yell();
};

} // namespace bramfin
