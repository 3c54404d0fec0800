#include "engine/renderer/GLProgramState.h"
#include "engine/scene/LayerColor.h"
#include "game/base/RandManager.h"
#include "game/data/fish/B.h"
#include "game/data/player/TutorialStatus.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/effects/Bubble.h"
#include "game/ui/effects/Whiteout.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

using namespace rill;

namespace {

constexpr int kPlainPattern = 1;

bool isPatternTutorialPending() {
    return TutorialStatus::isUnlockTutorialDone(unlockflag::kPatternHelp, true);
}

} // namespace

// A new fish is dropped in

void HomeUniteScrollLayer::dropBramfin() {
    SoundManager::playSplashSE();
    bramfin_->stopAutoMoveAction();
    bramfin_->setSurfaceCutEnabled(false);
    bramfin_->setClampToSurface(false);
    run(bramfin_, EaseBackOut::create(MoveTo::create(1, homePosition())), call([this] {
            unschedule("addBubble");
            B::getInstance()->updateAfterFishingFlag(0);
            bramfin_->startAutoMoveAction();
            bramfin_->setSurfaceCutEnabled(true);
            bramfin_->setClampToSurface(true);
        }));
    schedule([this](float) { addSplashBubble(); }, 0.01f, "addBubble");
}

void HomeUniteScrollLayer::addSplashBubble() {
    constexpr float kCeiling = 944;
    if (bramfin_->getPositionY() > kCeiling)
        return;
    RandManager* dice = RandManager::getInstance();
    const Vec2 start = bramfin_->getPosition() + Vec2{dice->getRandomFloat(-100, 100), dice->getRandomFloat(-100, 100)};
    if (Bubble* bubble = Bubble::create())
        place(bramfinLayer_, bubble, start)->startRise(kCeiling - start.y, 3, 5);
}

// What the other two have in common

void HomeUniteScrollLayer::holdPond(bool stopsEating) {
    presentationRunning_ = true;
    bramfin_->holdForPresentation();
    if (stopsEating)
        bramfin_->stopCheckingEatList();
    disableTouch();
}

void HomeUniteScrollLayer::centerOnBramfin(Callback onArrive) {
    constexpr float kSeconds = 2;
    const float width = getContentSize().width;
    pondContent_->runAction(
        together(MoveTo::create(kSeconds, Vec2((getViewSize().width - width) / 2, 0)), ScaleTo::create(kSeconds, 1)));
    bramfin_->move({width / 2, 500}, kSeconds, [this, onArrive = std::move(onArrive)] {
        // The zoom was changed by an action, which the view does not report: stars that fly from the fish take their
        // size from it.
        scrollViewDidZoom(this);
        onArrive();
    });
}

// The fish reaches its last level

void HomeUniteScrollLayer::startLevelMaxAnimation(Callback onDone) {
    holdPond(true);
    centerOnBramfin([this, onDone = std::move(onDone)] {
        bramfin_->playLevelupEffect(0);
        run(this, delay(1), call([] {
                SoundManager::playFeverSE();
                playBramfinCrySE();
            }),
            delay(1.5f), call(onDone));
    });
}

// The fish grows a size

void HomeUniteScrollLayer::startChangeBramfinCutin(GrowthType type, bool isNewPattern) {
    // The same level was the fish's last: that celebration has the fish in hand, and a second move of it would take
    // the place of the first one, whose end leaves the pond.
    if (presentationRunning_)
        return;
    holdPond(false);
    if (BramfinHomeObject::isEvolving())
        return;
    const Size size = getContentSize();
    bramfinLayer_->addChild(LayerColor::create({0, 0, 0, 100}, size.width, size.height), -1, "overlay");
    centerOnBramfin([=, this] {
        changeAnimation([=, this] {
            replaceBramfin();
            finishChangeBramfinCutin(type, isNewPattern);
        });
    });
}

void HomeUniteScrollLayer::changeAnimation(Callback onWhite) {
    // Without its shader the fish only keeps its look until the new one comes: it would have nothing to draw with.
    if (GLProgramState* flash = makeWhiteout(1, false))
        bramfin_->setGLProgramState(flash);
    after(this, 2, std::move(onWhite));
}

void HomeUniteScrollLayer::replaceBramfin() {
    const RefPtr old = bramfin_;
    const Vec2 position = old->getPosition();
    const auto eatList = old->getEatList();
    old->removePondShadow();
    old->removeFromParent();

    BramfinHomeObject* grown = BramfinHomeObject::create();
    grown->stopCheckingEatList();
    grown->setEatList(eatList);
    grown->setHeld(true);
    addBramfin(position, grown);
    bramfin_->puffSmoke();
    SoundManager::playTrainingSuccessSE();
}

void HomeUniteScrollLayer::finishChangeBramfinCutin(GrowthType type, bool isNewPattern) {
    const auto goOn = [=, this] {
        if (isNewPattern)
            showNewPatternBonusPopup();
        else if (type == GrowthType::Normal && B::getInstance()->getPatternId() != kPlainPattern)
            showNewPatternTutorial();
        else
            endChangeCutin();
    };
    const bool isMini = type == GrowthType::Mini;
    const std::string title =
        isMini ? text("home_unite_scroll_layer_finish_change_mini_title", "おおきくなった！")
               : text("home_unite_scroll_layer_finish_change_normal_title", "もようがはっきりした！");
    const std::string body =
        isMini ? text("home_unite_scroll_layer_finish_change_mini_body", "%sは\nからだのサイズが\n中くらいになった！")
               : text("home_unite_scroll_layer_finish_change_normal_body",
                      "%sは\nからだのサイズがおおきめになり\nもようがはっきりした！！");

    post(notif::kHomeShowConfetti);
    scheduleOnce(
        [=](float) {
            // Without its alert the presentation goes on as if it had been read, rather than holding the pond.
            if (AlertView* alert = AlertView::create())
                alert->showWithCallback(title, format(body, B::getInstance()->getName()), goOn);
            else
                goOn();
        },
        1, "showpopup");
}

void HomeUniteScrollLayer::showNewPatternBonusPopup() {
    router::openNewPatternPopup([this] { showNewPatternTutorial(); });
}

void HomeUniteScrollLayer::showNewPatternTutorial() {
    if (!isPatternTutorialPending()) {
        endChangeCutin();
        return;
    }
    // A help that cannot be made stays due, and the presentation ends without it.
    TutorialPopup* help = TutorialPopup::create(TutorialPopupType::NewPattern);
    if (!help) {
        endChangeCutin();
        return;
    }
    help->open([this] { endChangeCutin(); });
    TutorialStatus::setUnlockTutorialDone(unlockflag::kPatternHelp, false);
}

void HomeUniteScrollLayer::endChangeCutin() {
    bramfinLayer_->removeChildByName("overlay");
    bramfin_->setHeld(false);
    enableTouch();
    presentationRunning_ = false;
    post(notif::kBramfinChangeDidFinish);
}

} // namespace bramfin
