#pragma once

#include "game/fishing/fight/FishingCutinScene.h"

#include <cstdint>

namespace rill {
class LayerColor;
}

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

    /// These lay a new black layer over all that is there, which fades out of black, or into it; it stays.
    Node* fadeOut(Callback onClear);
    Node* fadeIn(Callback onBlack);

    /// Black over all of the window.
    rill::LayerColor* blackLayer(std::uint8_t opacity) const;

    Callback onFinished_;
    const VisibleArea visible_; ///< As the window showed it when the catch began.
};

} // namespace bramfin
