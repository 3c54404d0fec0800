#pragma once

#include "engine/core/RefPtr.h"
#include "game/ui/scene/BaseScene.h"

#include <vector>

namespace rill {
class EventListener;
}

namespace bramfin {

/// The way to the league's map, on which the next opponent's fish gets its textures.
class CompetitionLoadingScene : public BaseScene {
public:
    /// `afterWin` is for the map, which then celebrates.
    static CompetitionLoadingScene* create(bool afterWin) { return rill::make<CompetitionLoadingScene>(afterWin); }
    /// Null when the screen cannot be built.
    static rill::Scene* createScene(bool afterWin);
    ~CompetitionLoadingScene() override;

    using BaseScene::init;
    bool init(bool afterWin);
    void onEnterTransitionDidFinish() override;

private:
    void startCreatePattern();
    void moveScene();

    bool afterWin_ = false;
    /// Held, as a director reset may free them before this goes.
    std::vector<rill::RefPtr<rill::EventListener>> listeners_;
};

} // namespace bramfin
