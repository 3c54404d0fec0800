#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Layout.h"

#include <string>

namespace bramfin {

/// The crowd's shouts, which fly across a match from right to left.
class CompetitionYellLayer : public rill::Layer {
public:
    static CompetitionYellLayer* create() { return rill::make<CompetitionYellLayer>(); }

    void yell();
    std::string makeYellText();

private:
    const VisibleArea visible_;
};

} // namespace bramfin
