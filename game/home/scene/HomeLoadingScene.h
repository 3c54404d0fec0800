#pragma once

#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The way home. It stays for half a second, or until the pond's pictures have loaded if that takes longer.
class HomeLoadingScene : public rill::Layer {
public:
    static HomeLoadingScene* create() { return rill::make<HomeLoadingScene>(); }
    static rill::Scene* createScene() { return makeScene<HomeLoadingScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void moveToHome();

    const VisibleArea visible_; ///< As the window showed it when the screen was made.
    bool isLeaving_ = false;
};

} // namespace bramfin
