/*
 * Starts the training, then plays the scene that reveals which one it is: hero and fish run in,
 * the roulette spins, the title card shows, and both run off towards TrainingScene. The training
 * is settled in init, so nothing that follows can change it. running_ marks the part that can be
 * skipped; the roulette's callback and skip both lead to didSelected, which clears it. From there
 * a single chain of actions and callbacks runs to the end.
 */
#include "game/training/session/TrainingSelectScene.h"

#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/services/sound/SoundManager.h"
#include "game/training/session/TrainingScene.h"
#include "game/training/session/TrainingSelectRoulette.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr Vec2 kHeroStop{344, 455};
constexpr Vec2 kFishStop{477, 379};
constexpr float kOffLeft = -500;

// The run takes one second whatever the distance, so hero and fish arrive together.
ActionInterval* runTo(Vec2 position) {
    return EaseQuadraticActionOut::create(MoveTo::create(1, position));
}

} // namespace

// create runs init, which may spend a training point, so a call to this is more than building a
// view. Null means that no training was started, and GoTrainingPopup then closes.
rill::Scene* TrainingSelectScene::createScene() {
    TrainingSelectScene* screen = create();
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool TrainingSelectScene::init() {
    if (!BaseScene::init())
        return false;
    // Comes after the base's init, so that a failure there spends nothing.
    trainingId_ = TrainingManager::getInstance()->startTodaysTraining();
    // Nothing was spent, for want of a point or of a training, so there is no training to lead to.
    if (trainingId_ == 0)
        return false;

    SoundManager::playTrainingBGM();
    addScenery();
    fish_ = place(this, BramfinBase::createCurrent(), {kOffLeft, kFishStop.y});
    fish_->playAnimation("hop", true);
    hero_ = place(this, Hero::create(), {kOffLeft, kHeroStop.y});
    hero_->playAnimation("run", true);
    addSkipButton();
    return true;
}

void TrainingSelectScene::addScenery() {
    Sprite* sky = place(this, sprite("images/training_opening_sky.png"), {426, 729});
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite("images/training_opening_background.png"), {426, 467});
    place(this, sprite("images/training_opening_header.png"), {426, 1076});
    place(this, sprite("images/training_opening_footer.png"), {426, 70});
}

void TrainingSelectScene::addSkipButton() {
    auto* button = MenuItemFile::create("images/training_opening_btn_skip.png", [this] { skip(); });
    place(this, button, {visibleRect().getMaxX() - 150, 70});
    Label* caption =
        outlinedLabel(text("trainig_select_scene_skip", "スキップ"), 20, {141, 73, 15}, 4, palette::kCream);
    caption->setAdditionalKerning(-0.5f);
    // German needs it: "Überspringen" is 140 wide.
    LabelUtil::addOutlineBehind(place(button, fit(caption, 96), {63, 32}));
}

void TrainingSelectScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The skip button already works during this wait. If it is used, running_ is false by the time
    // startEnterAnimation is called, and nothing restarts.
    scheduleOnce([this](float) { startEnterAnimation(); }, 0.6f, "startEnterAnimation");
}

void TrainingSelectScene::startEnterAnimation() {
    if (!running_)
        return;
    // Tests running_ when the step is reached, not when the sequence is put together.
    const auto whileRunning = [this](Callback step) {
        return call([this, step = std::move(step)] {
            if (running_)
                step();
        });
    };
    // The hero's sequence alone sets the pace: arrival after 1 second, a wait of 0.7, and the
    // roulette at 1.7.
    run(hero_, runTo(kHeroStop), whileRunning([this] { hero_->playAnimation("wait", true); }), delay(0.7f),
        whileRunning([this] {
            hero_->playAnimation("think", true);
            startRoulette();
        }));
    fish_->runAction(runTo(kFishStop));
}

void TrainingSelectScene::addRoulette() {
    // A skip can come before or after the roulette has opened, and both must use the same one.
    if (!roulette_)
        roulette_ = place(this, TrainingSelectRoulette::create(trainingId_), {});
}

void TrainingSelectScene::startRoulette() {
    addRoulette();
    roulette_->startRoulette([this] {
        if (running_)
            didSelected();
    });
}

void TrainingSelectScene::skip() {
    if (!running_)
        return;
    addRoulette();
    // Whatever was still to come hangs on the two of them or on the roulette, and ends here.
    hero_->stopAllActions();
    fish_->stopAllActions();
    // The skip may come while they are still off screen at x -500 or halfway in, so both are put
    // where the run would have ended.
    hero_->setPosition(kHeroStop);
    fish_->setPosition(kFishStop);
    hero_->playAnimation("think", true);
    roulette_->skipAnimation();
    didSelected();
}

// Each caller checks running_ first, and clearing it here at once makes later skips do nothing, so
// the ending plays once. The mark takes 0.2 seconds to appear, holds for 1 and fades in 0.1; after
// 0.2 more the title follows, 1.5 seconds in.
void TrainingSelectScene::didSelected() {
    running_ = false;
    SoundManager::playFeverSE();
    fish_->playAnimation("stop", false);
    Sprite* mark = place(this, sprite("images/training_opening_exclamation.png"), {522, 544});
    mark->setScale(2);
    mark->setOpacity(0);
    run(mark, together(EaseBounceOut::create(ScaleTo::create(0.2f, 1)), FadeIn::create(0.2f)), delay(1),
        call([this] { roulette_->fadeOut(); }), FadeOut::create(0.1f), call([this] {
            hero_->playAnimation("wait", true);
            fish_->playAnimation("hop", true);
        }),
        delay(0.2f), call([this] { showTrainingTitle(); }));
}

void TrainingSelectScene::showTrainingTitle() {
    roulette_->showTrainingTitle([this] { startMoveOutAnimation(); });
}

void TrainingSelectScene::startMoveOutAnimation() {
    // Both get the same offset and so keep their distance. A visible width of 640 gives 940, which
    // takes the hero from 344 to 1284 and the fish from 477 to 1417.
    const Vec2 away{visibleRect().size.width + 300, 0};
    hero_->playAnimation("run", true);
    hero_->runAction(runTo(kHeroStop + away));
    fish_->playAnimation("hop", true);
    // The next scene is built only when the fish has run off, and receives the training id settled
    // in init.
    run(fish_, runTo(kFishStop + away), call([this] {
            travelToScene(text("training_select_scene", "「山」へ移動中..."), TrainingScene::createScene(trainingId_));
        }));
}

} // namespace bramfin
