/*
 * Waits for PatternManager to compose textures and follows its progress through notifications.
 * Finished parts move the percentage, and finished slots decide when the wait is over. The create
 * type sets how much is composed, whether a percentage is shown and which scene comes next. The
 * listeners are registered in init() and the work starts only after the transition, so no
 * notification of it is missed.
 */
#include "game/fishing/FishingLoadingScene.h"

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "game/base/LanguageUtils.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/system/GameStateManager.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/fight/FishingCutinScene.h"
#include "game/ui/Router.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

// The listeners' lambdas hold this scene's pointer, so they must go with it. Otherwise a late
// notification would call into a destroyed scene.
FishingLoadingScene::~FishingLoadingScene() {
    for (const auto& listener : listeners_)
        getEventDispatcher()->removeEventListener(listener.get());
}

bool FishingLoadingScene::init(int patternId, CreateType type) {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    patternId_ = patternId;
    type_ = type;

    place(this, rill::LayerColor::create({255, 219, 127, 255}, visible_.visibleSize.width, visible_.visibleSize.height),
          visible_.visibleOrigin);
    place(this, bodyLabel(text("fishing_loading_scene", "移動中..."), 36), {429, 527});
    if (type == CreateType::AllSizes)
        progress_ = place(this, bodyLabel("", 20), {429, 485});
    rill::EventDispatcher* events = getEventDispatcher();
    listeners_.push_back(
        events->addCustomEventListener(notif::kPatternCreateFinish, [this](rill::EventCustom*) { onSlotCreated(); }));
    if (type == CreateType::AllSizes) {
        listeners_.push_back(
            events->addCustomEventListener(notif::kPatternCreatePer, [this](rill::EventCustom*) { onPartCreated(); }));
    }
    return true;
}

void FishingLoadingScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    if (type_ == CreateType::AllSizes)
        LoadingAnimation::showHeroWithFish(GrowthType::Micro);
    else
        LoadingAnimation::showHero();
    setProgress(0);
    // The short delay leaves time for the animation and the 0 % to be drawn before the composing
    // begins.
    scheduleOnce([this](float) { startCreatePattern(); }, 0.1f, "create_pattern");
}

void FishingLoadingScene::startCreatePattern() {
    PatternManager* patterns = PatternManager::getInstance();
    if (type_ == CreateType::OnTheHook) {
        patterns->createChild2Textures(patternId_);
        return;
    }
    patterns->createAllTextures();
    totalParts_ = patterns->getTotalPartCount();
}

void FishingLoadingScene::onPartCreated() {
    ++partsDone_;
    // The total stays 0 until createAllTextures() has returned, so a part reported during that
    // call is counted but not shown, and nothing is divided by zero. With 12 of 48 parts done, the
    // label gets 25.
    if (totalParts_ > 0)
        setProgress(100.0f * static_cast<float>(partsDone_) / static_cast<float>(totalParts_));
}

void FishingLoadingScene::onSlotCreated() {
    constexpr int kSizes = 3;
    const bool isKept = type_ == CreateType::AllSizes;
    // A kept fish is done at the third slot, one on the hook at the first. The test is for the
    // exact count, so a further notification cannot start a second fade.
    if (++slotsDone_ != (isKept ? kSizes : 1))
        return;
    setProgress(100);
    LoadingAnimation::hideHero();
    // Cleared only for a kept fish, and before the home scene is made. For a fish on the hook the
    // stored state is left as it is.
    if (isKept)
        GameStateManager::clearState();
    fadeToScene(isKept ? router::homeScene() : FishingCutinScene::createScene(patternId_), kFishingFadeSeconds);
}

void FishingLoadingScene::setProgress(float percent) {
    // The check lets the callers report progress for both create types without asking whether
    // there is a label.
    if (progress_)
        progress_->setString(format(LanguageUtils::isNonJapaneseLanguage() ? "%.0f %%" : "%.0f%%", percent));
}

} // namespace bramfin
