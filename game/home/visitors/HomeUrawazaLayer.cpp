#include "game/home/visitors/HomeUrawazaLayer.h"

#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/characters/Creatures.h"
#include "game/data/career/EventRules.h"
#include "game/data/story/RandomEventManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventRetirePopup.h"
#include "game/story/SuddenDeathCutin.h"
#include "game/ui/Router.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

using namespace rill;

constexpr std::string_view kWatch = "checkSkeelVisible";

} // namespace

HomeUrawazaLayer::HomeUrawazaLayer()
    : visibleSize_(Director::getInstance()->getVisibleSize()),
      visibleOrigin_(Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool HomeUrawazaLayer::init() {
    if (!Layer::init())
        return false;
    if (RandomEventManager::isHomeBirdEventEnabled())
        enableBird();
    return true;
}

void HomeUrawazaLayer::enableBird() {
    enabled_ = true;
    listen(this, notif::kHomeBramfinHopAndSkeelAppear, [this] { showSkeel(); });
    listen(this, notif::kHomeBramfinHopAndSkeelHide, [this] { hideSkeel(); });
    listen(this, notif::kHomeBramfinHopAndCaught, [this](EventCustom* event) {
        // The fish's point, in whole points.
        const ValueMap& where = payloadOf(event);
        startSkeelAttack(
            Vec2(static_cast<float>(valueAt(where, "x").asInt()), static_cast<float>(valueAt(where, "y").asInt())));
    });
}

void HomeUrawazaLayer::showSkeel() {
    Skeel* skeel = bird_ || !enabled_ ? nullptr : Skeel::create();
    if (!skeel)
        return;
    skeel->setFlipX(true);
    skeel->setScale(0.95f);
    bird_ = place(this, skeel, {1100, 1600});
    bird_->setPosition(1400, 2200);
    run(bird_,
        together(EaseBackOut::create(MoveBy::create(1.5f, Vec2(0, -600))),
                 EaseSineOut::create(MoveBy::create(1.5f, Vec2(-300, 0)))),
        call([this] { startCheckSkeelVisible(); }));
}

// A bird that was told to go, or to attack, while it still glided in does not lurk: it would otherwise creep on from
// where it is parked, into view.
void HomeUrawazaLayer::startCheckSkeelVisible() {
    if (!hiding_ && !attacking_)
        schedule([this](float seconds) { checkSkeelVisible(seconds); }, kWatch);
}

void HomeUrawazaLayer::checkSkeelVisible(float seconds) {
    constexpr float kOverTheFish = 600;
    constexpr float kSpeed = 80;
    if (Rect(visibleOrigin_, visibleSize_).containsPoint(convertToWorldSpace(bird_->getPosition())))
        hideSkeel();
    else if (bird_->getPositionX() > kOverTheFish)
        bird_->setPositionX(bird_->getPositionX() - kSpeed * seconds);
}

void HomeUrawazaLayer::hideSkeel() {
    unschedule(kWatch);
    // With no bird shown there is nothing to fly off.
    if (!bird_ || attacking_ || std::exchange(hiding_, true))
        return;
    run(bird_, delay(2), EaseBackIn::create(MoveBy::create(1, Vec2(0, 800))), call([this] {
            if (!attacking_)
                bird_->setPosition(2500, 1000);
        }));
}

void HomeUrawazaLayer::startSkeelAttack(Vec2 fish) {
    if (!enabled_)
        return;
    // A layer with no bird yet (switched on after the twentieth hop, or one that could not be made) has one come from
    // its height at once. Without a bird at all the fish is taken all the same.
    showSkeel();
    if (!bird_)
        return catchBramfin();
    unschedule(kWatch);
    attacking_ = true;
    // Whatever flight it was on ends here, so that the attack's moves are its only ones.
    bird_->stopAllActions();

    const float outOfSight = convertToWorldSpace(bird_->getPosition()).y - (visibleOrigin_.y + visibleSize_.height);
    if (outOfSight > 0)
        post(notif::kHomeScrollYToShowSkeel, ValueMap{{"diffY", Value(outOfSight)}});

    // The fish times its own way out to these steps.
    run(bird_, MoveTo::create(0.3f, fish + Vec2(140, 450)), MoveTo::create(1.2f, fish + Vec2(0, 400)),
        call([] { SoundManager::playBramfinCrySE(); }), MoveTo::create(0.1f, Vec2(-400, fish.y + 600)), delay(0.3f),
        call([this] { catchBramfin(); }));
}

void HomeUrawazaLayer::catchBramfin() {
    // A retirement that the save did not take is not played out: the pond is built again, the fish still there.
    if (!career::sufferHeronAtHome())
        return fadeToScene(router::homeScene(), 0.6f);

    auto* cutin = SuddenDeathCutin::create();
    cutin->setPositionY(visibleCenter_.y - SuddenDeathCutin::kBandY);
    addToPopupLayer(cutin);
    const auto report = [] {
        RandomEventRetirePopup::create(RandomEventRetirePopup::Type::SkeelAtHome)->open([] {
            fadeToScene(router::retirementScene(), 3);
        });
    };
    cutin->startAnimation(report, true);
}

} // namespace bramfin
