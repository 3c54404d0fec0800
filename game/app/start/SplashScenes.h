#pragma once

#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The notice to children and parents that a returning player sees first. A tap leads to the start screen.
class CautionSplashScene : public BaseScene {
public:
    static CautionSplashScene* create() { return rill::make<CautionSplashScene>(); }
    static rill::Scene* createScene() { return makeScene<CautionSplashScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void proceed();

    const VisibleArea visible_; ///< As the window showed it when the notice was made.
    rill::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool tapEnabled_ = false;
};

/// The logo, for two seconds before that notice, on a platform that shows no launch picture of its own.
class SplashScene : public rill::Layer {
public:
    static SplashScene* create() { return rill::make<SplashScene>(); }
    static rill::Scene* createScene() { return makeScene<SplashScene>(); }
    bool init() override;
    void onEnter() override;

private:
    const VisibleArea visible_; ///< As the window showed it when the logo was made.
};

} // namespace bramfin
