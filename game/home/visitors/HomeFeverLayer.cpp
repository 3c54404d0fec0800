#include "game/home/visitors/HomeFeverLayer.h"

#include "game/base/Dice.h"
#include "game/base/Notifications.h"
#include "game/characters/Creatures.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/TidewispFeverManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/home/pond/PondLife.h"
#include "game/home/visitors/Tidewisp.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {
namespace {

using namespace rill;

constexpr int kFeverTutorial = 18;
constexpr std::string_view kAddShine = "kScheduleAddShine";
constexpr std::string_view kPlayMusic = "playBGM";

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
    listen(this, notif::kTidewispTapActionFinish,
           [this] { sendSwimmers(OtherParameter::getInstance()->getTidewispFeverFoodNum().get()); });
    if (TidewispFeverManager::canAppear())
        scheduleOnce([this](float) { showTidewisp(); }, 3, "showtidewisp");
    return true;
}

void HomeFeverLayer::setTouchEnabled(bool enabled) {
    HomeSubLayer::setTouchEnabled(enabled);
    if (visitor_)
        visitor_->setTouchEnabled(enabled);
}

void HomeFeverLayer::showTidewisp() {
    visitor_ = Tidewisp::create([this] { visitor_ = nullptr; });
    if (!visitor_)
        return;
    place(this, visitor_, {getContentSize().width + 200, dice::between(600.f, 700.f)});
    // One that comes while the pond holds still holds still too.
    visitor_->setTouchEnabled(HomeSubLayer::isTouchEnabled());
}

void HomeFeverLayer::showTutorialPopup() {
    SoundManager::playSelectSE();
    TutorialPopup::create(TutorialPopupType::Fever)->open([this] {
        startFever();
        TutorialStatus::setUnlockTutorialDone(kFeverTutorial, false);
    });
}

void HomeFeverLayer::startFever() {
    if (!visitor_)
        return finishFever();
    visitor_->showFeverAnim();
    SoundManager::getInstance()->pauseBGM();
    TidewispFeverManager::recordFever();
    schedule([this](float) { addShine(this); }, 0.1f, kAddShine);
    scheduleOnce([](float) { SoundManager::playFeverBGM(); }, 0.7f, kPlayMusic);
}

void HomeFeverLayer::finishFever() {
    post(notif::kFinishTidewispFever);
    unschedule(kAddShine);
    unschedule(kPlayMusic);
    SoundManager::playHomeBGM();
}

void HomeFeverLayer::sendSwimmers(int count) {
    for (int i = 0; i < count / 2; ++i)
        moveZelkie(Hartling::createRandom());
    for (int i = 0; i < count / 2; ++i)
        moveZelkie(Reefet::createRandom());
    if (swimmers_ == 0)
        finishFever();
}

void HomeFeverLayer::moveZelkie(Node* swimmer) {
    if (!swimmer)
        return;
    ++swimmers_;
    const float width = getContentSize().width;
    const Vec2 stop{dice::between(0.2f, 0.8f) * width, dice::between(285.f, 700.f)};
    const float wait = dice::between(0.f, 7.f);
    place(this, swimmer, {width + 500, stop.y}, dice::between(1, 10));
    run(swimmer, delay(wait), MoveTo::create(dice::between(2.f, 5.f), stop),
        swell<EaseQuadraticActionOut>(1.3f, {-20, 20}), call([swimmer] { dropFood(swimmer->getPosition()); }),
        swell<EaseQuadraticActionInOut>(1, {0, -20}), MoveTo::create(1, Vec2(-400, stop.y)),
        call([this] { onSwimmerFinished(); }), RemoveSelf::create());
}

void HomeFeverLayer::onSwimmerFinished() {
    if (--swimmers_ == 0)
        finishFever();
}

} // namespace bramfin
