#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The way to the league's map, on which the next opponent's fish gets its textures.
class CompetitionLoadingScene : public BaseScene {
public:
    /// `afterWin` is for the map, which then celebrates.
    static rill::Scene* createScene(bool afterWin) { return makeScene<CompetitionLoadingScene>(afterWin); }
    using BaseScene::init;
    bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

private:
    void startCreatePattern();
    void moveScene();

    bool afterWin_ = false;
};

} // namespace bramfin
