#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The notice to children and parents that a returning player sees first. A tap leads to the start screen.
class CautionSplashScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<CautionSplashScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void proceed();

    bool tapEnabled_ = false;
};

/// The logo, for two seconds before that notice, on a platform that shows no launch picture of its own.
class SplashScene : public rill::Layer {
public:
    static rill::Scene* createScene() { return makeScene<SplashScene>(); }
    bool init() override;
    void onEnter() override;
};

} // namespace bramfin
