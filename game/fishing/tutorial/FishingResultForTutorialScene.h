#pragma once

#include "game/fishing/result/FishingResultScene.h"

namespace bramfin {

/// The card of the first fish, which can only be kept.
class FishingResultForTutorialScene : public FishingResultScene {
public:
    static FishingResultForTutorialScene* create() { return rill::make<FishingResultForTutorialScene>(); }
    bool init() override { return FishingResultScene::init(true); }

    /// Called once the fish has its name.
    void setCallback(Callback onNamed) { onNamed_ = std::move(onNamed); }

private:
    void makeButtons() override { addAcceptButton({426, 91}); }
    void moveToNextScene() override { callIfSet(std::exchange(onNamed_, {})); }

    Callback onNamed_;
};

} // namespace bramfin
