#pragma once

#include "game/data/database/Masked.h"
#include "game/ui/scene/BaseScene.h"

#include <vector>

namespace rill {
class EventListener;
}

namespace bramfin {

/// The wait while the textures of a new fish are composed.
class FishingLoadingScene : public BaseScene {
public:
    enum class CreateType {
        AllSizes = 0,  ///< For a fish that is kept. Leads home, with nothing left to resume.
        OnTheHook = 1, ///< Only what the catch shows. Leads to the fight.
    };

    static rill::Scene* createScene(int patternId, CreateType type) {
        return makeScene<FishingLoadingScene>(patternId, type);
    }

    ~FishingLoadingScene() override;

    using BaseScene::init;
    virtual bool init(int patternId, CreateType type);
    void onEnterTransitionDidFinish() override;

private:
    void startCreatePattern();
    void onPartCreated();
    void onSlotCreated();
    void setProgress(float percent);

    const VisibleArea visible_; ///< As the window showed it when the scene was made.
    std::vector<rill::RefPtr<rill::EventListener>> listeners_;
    MaskedInt patternId_;
    CreateType type_ = CreateType::AllSizes;
    int slotsDone_ = 0;
    int partsDone_ = 0;
    int totalParts_ = 0;
    Label* progress_ = nullptr; ///< Null for a fish on the hook.
};

} // namespace bramfin
