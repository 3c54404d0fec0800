#pragma once

#include "game/fishing/fight/FishingCutinScene.h"

namespace bramfin {

/// The first catch from the bite to the naming, within one screen. It stores nothing but the name.
class FishingCutinForTutorialScene : public FishingCutinScene {
public:
    static FishingCutinForTutorialScene* create() { return rill::make<FishingCutinForTutorialScene>(); }
    bool init() override;

    /// The fight waits for `startAnimation`.
    void onEnterTransitionDidFinish() override { BaseScene::onEnterTransitionDidFinish(); }

    /// `onFinished` is called with the screen gone black.
    void startAnimation(Callback onFinished);

private:
    void showResult() override;
    void showResultScene();

    /// These fade a black cover: out of it, and into it.
    void fadeOut(Callback onClear);
    void fadeIn(Callback onBlack);

    Node* cover_ = nullptr;
    Callback onFinished_;
};

} // namespace bramfin
