/*
 * Plays the first catch as a chain of callbacks, in which each step starts the next. A layer fades
 * out of black, the inherited fight animation runs, and showResult picks the chain up with the
 * result cut-in. After a fade to black the naming card appears, and once it is done a last fade to
 * black ends in the caller's callback.
 */
#include "game/fishing/tutorial/FishingCutinForTutorialScene.h"

#include "engine/scene/LayerColor.h"
#include "game/data/note/PatternHistory.h"
#include "game/fishing/fight/FishingResultCutin.h"
#include "game/fishing/tutorial/FishingResultForTutorialScene.h"

namespace bramfin {
namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

bool FishingCutinForTutorialScene::init() {
    return FishingCutinScene::init(PatternHistory::kDefaultPatternId);
}

void FishingCutinForTutorialScene::startAnimation(Callback onFinished) {
    onFinished_ = std::move(onFinished);
    fadeOut([this] { FishingCutinScene::startAnimation(); });
}

void FishingCutinForTutorialScene::showResult() {
    FishingResultCutin* cutin = place(this, FishingResultCutin::create(getRarity()), {});
    cutin->setTutorial(true);
    cutin->showAnimation([this] { fadeIn([this] { showResultScene(); }); });
}

void FishingCutinForTutorialScene::showResultScene() {
    auto* result = place(this, FishingResultForTutorialScene::create(), {});
    result->setCallback([this] {
        // The result screen takes no second tap while it goes.
        swallowTouches(fadeIn(onFinished_));
    });
    // The card lies over the layer that the fade before it left opaque, so a fresh black layer has
    // to go on top of the card and clear for it to appear gradually.
    fadeOut({});
}

rill::LayerColor* FishingCutinForTutorialScene::blackLayer(std::uint8_t opacity) const {
    return rill::LayerColor::create({0, 0, 0, opacity}, visible_.visibleSize.width, visible_.visibleSize.height);
}

Node* FishingCutinForTutorialScene::fadeOut(Callback onClear) {
    auto* black = place(this, blackLayer(255), visible_.visibleOrigin);
    // The callback moves into the action because the parameter is gone before the fade ends.
    run(black, rill::FadeOut::create(kFadeSeconds), call([onClear = std::move(onClear)] { callIfSet(onClear); }));
    return black;
}

Node* FishingCutinForTutorialScene::fadeIn(Callback onBlack) {
    auto* black = place(this, blackLayer(0), visible_.visibleOrigin);
    run(black, rill::FadeIn::create(kFadeSeconds), call([onBlack = std::move(onBlack)] { callIfSet(onBlack); }));
    return black;
}

} // namespace bramfin
