#pragma once

#include "game/story/TalkBaseScene.h"

namespace bramfin {

/// A fish whose Stillrock is broken turns into a Drakkow, and so retires.
class EvolutionScene : public TalkBaseScene {
public:
    static rill::Scene* createScene() { return makeScene<EvolutionScene>(); }
    bool init() override;

private:
    void endEvent() override;
};

} // namespace bramfin
