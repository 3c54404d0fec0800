#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The end of the opening: the player catches and names a first fish, and takes it home.
class TutorialFishingScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<TutorialFishingScene>(); }
    bool init() override;
};

} // namespace bramfin
