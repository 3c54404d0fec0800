#include "game/fishing/tutorial/FishingCutinForTutorialScene.h"

#include "engine/scene/LayerColor.h"
#include "game/data/note/PatternHistory.h"
#include "game/fishing/fight/FishingResultCutin.h"
#include "game/fishing/tutorial/FishingResultForTutorialScene.h"

namespace bramfin {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kCoverZ = 1;

} // namespace

bool FishingCutinForTutorialScene::init() {
    if (!FishingCutinScene::init(PatternHistory::kDefaultPatternId))
        return false;
    cover_ = place(this, rill::LayerColor::create({0, 0, 0, 255}), {}, kCoverZ);
    return true;
}

void FishingCutinForTutorialScene::startAnimation(Callback onFinished) {
    onFinished_ = std::move(onFinished);
    fadeOut([this] { FishingCutinScene::startAnimation(); });
}

void FishingCutinForTutorialScene::showResult() {
    FishingResultCutin* cutin = place(this, FishingResultCutin::create(getRarity()), {});
    cutin->setTutorial(true);
    cutin->showAnimation([this, cutin] {
        fadeIn([this, cutin] {
            cutin->removeFromParent();
            showResultScene();
        });
    });
}

void FishingCutinForTutorialScene::showResultScene() {
    auto* result = place(this, FishingResultForTutorialScene::create(), {});
    result->setCallback([this] {
        swallowTouches(cover_);
        fadeIn(onFinished_);
    });
    fadeOut({});
}

void FishingCutinForTutorialScene::fadeOut(Callback onClear) {
    run(cover_, rill::FadeOut::create(kFadeSeconds), call([this, onClear = std::move(onClear)] {
            cover_->setVisible(false);
            callIfSet(onClear);
        }));
}

void FishingCutinForTutorialScene::fadeIn(Callback onBlack) {
    cover_->setVisible(true);
    run(cover_, rill::FadeIn::create(kFadeSeconds), call(std::move(onBlack)));
}

} // namespace bramfin
