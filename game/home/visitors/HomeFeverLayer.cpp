/*
 * Runs the fever from its start notice to its finish notice. init() subscribes to the notices and,
 * if the visitor may appear, brings it in after 3 seconds. The start notice leads to startFever(),
 * directly or by way of the tutorial popup, which sets off the sparks, the music and the banner.
 * The notice that the tap action is over then sends the swimmers, and each one reports as it
 * leaves. The last report calls finishFever(), which stops the timers and brings back the home
 * music.
 */
#include "game/home/visitors/HomeFeverLayer.h"

#include "game/base/Dice.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/Creatures.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/TidewispFeverManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/home/pond/PondLife.h"
#include "game/home/visitors/Tidewisp.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {
namespace {

using namespace rill;

constexpr int kFeverTutorial = 18;
constexpr std::string_view kAddShine = "kScheduleAddShine";
constexpr std::string_view kPlayMusic = "playBGM";

// Scale and shift run side by side for 0.3 seconds under one easing, which the caller picks as the
// template argument.
template <class Easing>
ActionInterval* swell(float scale, Vec2 shift) {
    return Easing::create(together(ScaleTo::create(0.3f, scale), MoveBy::create(0.3f, shift)));
}

void dropFood(Vec2 position) {
    FoodManager::getInstance()->addFoodsToPondWithPos(1, position, true);
    SoundManager::playEnergySE();
}

} // namespace

bool HomeFeverLayer::init() {
    if (!Layer::init())
        return false;

    listen(this, notif::kStartTidewispFever, [this] {
        if (TutorialStatus::isUnlockTutorialDone(kFeverTutorial, true))
            showTutorialPopup();
        else
            startFever();
    });
    listen(this, notif::kTidewispTapActionFinish, [this] { sendSwimmers(); });
    if (TidewispFeverManager::canAppear())
        scheduleOnce([this](float) { showTidewisp(); }, 3, "showtidewisp");
    return true;
}

void HomeFeverLayer::setTouchEnabled(bool enabled) {
    HomeSubLayer::setTouchEnabled(enabled);
    // There is no visitor before it arrives or after it has left.
    if (visitor_)
        visitor_->setTouchEnabled(enabled);
}

void HomeFeverLayer::showTidewisp() {
    visitor_ = Tidewisp::create();
    if (!visitor_)
        return;
    // Starts 200 beyond the right edge, at a random height from 600 to 700.
    place(this, visitor_, {getContentSize().width + 200, dice::between(600.f, 700.f)});
    // visitor_ is a plain pointer that keeps nothing alive, so it must be cleared on exit; the
    // checks for null elsewhere depend on it.
    visitor_->setExitCallback([this] { visitor_ = nullptr; });
    // One that comes while the pond holds still holds still too.
    visitor_->setTouchEnabled(HomeSubLayer::isTouchEnabled());
}

void HomeFeverLayer::showTutorialPopup() {
    SoundManager::playSelectSE();
    // The fever waits for the popup's callback, and the tutorial is recorded only then.
    TutorialPopup::create(TutorialPopupType::Fever)->open([this] {
        startFever();
        TutorialStatus::setUnlockTutorialDone(kFeverTutorial, false);
    });
}

void HomeFeverLayer::startFever() {
    // A start with no visitor left to flare up ends at once, so that the pond does not stay locked for it.
    if (!visitor_)
        return finishFever();
    visitor_->showFeverAnim();
    SoundManager::getInstance()->pauseBGM();
    TidewispFeverManager::recordFever();
    // Adds a spark every 0.1 seconds until finishFever() removes the timer by its key.
    schedule([this](float) { addShine(); }, 0.1f, kAddShine);
    scheduleOnce([](float) { SoundManager::playFeverBGM(); }, 0.7f, kPlayMusic);

    Label* banner = LabelUtil::addOutlineBehind(outlinedLabel(text("tidewisp_fever", "FEVER!"), 48, {254, 115, 39}, 7));
    // As a child of the visitor the banner moves with it. It grows from nothing in 0.4 seconds,
    // holds for one, then floats up 100 while fading and removes itself.
    place(visitor_, banner, {126, 236}, anchor::kBottom)->setScale(0);
    run(banner, EaseBackOut::create(ScaleTo::create(0.4f, 1)), delay(1),
        together(MoveBy::create(0.3f, Vec2(0, 100)), FadeOut::create(0.3f)), RemoveSelf::create());
}

void HomeFeverLayer::addShine() {
    // The namespace is needed because this method hides the free function of the same name.
    bramfin::addShine(this);
}

void HomeFeverLayer::finishFever() {
    post(notif::kFinishTidewispFever);
    unschedule(kAddShine);
    // A fever that ends within 0.7 seconds still has its music pending, which would otherwise
    // start over the home music.
    unschedule(kPlayMusic);
    SoundManager::playHomeBGM();
}

void HomeFeverLayer::sendSwimmers() {
    // Both counts start afresh, as numbers left from an earlier fever would upset the comparison
    // in onSwimmerFinished().
    finishedSwimmers_ = 0;
    totalSwimmers_ = 0;
    // Halving is in whole numbers: 7 gives 3 of each kind, 6 in all, while 1 gives none.
    const int count = OtherParameter::getInstance()->getTidewispFeverFoodNum().get();
    for (int i = 0; i < count / 2; ++i)
        moveZelkie(Hartling::createRandom());
    for (int i = 0; i < count / 2; ++i)
        moveZelkie(Reefet::createRandom());
    // Left waiting, the fever would never end: nothing else ends it.
    if (totalSwimmers_ == 0)
        finishFever();
}

void HomeFeverLayer::moveZelkie(Node* swimmer) {
    // One whose animation cannot be loaded is not counted, so the others still end the fever.
    if (!swimmer)
        return;
    // All swimmers are counted within one call of sendSwimmers(), before any can finish, so the
    // total is complete when the first report comes.
    ++totalSwimmers_;
    const float width = getContentSize().width;
    const float y = dice::between(285.f, 700.f);
    place(this, swimmer, {width + 500, y}, dice::between(1, 10));
    const float wait = dice::between(0.f, 7.f);
    const float travel = dice::between(2.f, 5.f);
    // In a layer 1000 wide the swimmer stops somewhere from 200 to 800.
    const Vec2 stop{dice::between(0.2f * width, 0.8f * width), y};
    // The food falls at the height of the swell, from where the swimmer then is. With a wait of 0
    // to 7 seconds and a trip of 2 to 5, a swimmer takes between 3.6 and 13.6 seconds in all.
    run(swimmer, delay(wait), MoveTo::create(travel, stop), swell<EaseQuadraticActionOut>(1.3f, {-20, 20}),
        call([swimmer] { dropFood(swimmer->getPosition()); }), swell<EaseQuadraticActionInOut>(1, {0, -20}),
        MoveTo::create(1, Vec2(-400, y)), call([this] { onSwimmerFinished(); }), RemoveSelf::create());
}

void HomeFeverLayer::onSwimmerFinished() {
    if (++finishedSwimmers_ == totalSwimmers_)
        finishFever();
}

} // namespace bramfin
