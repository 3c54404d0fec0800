/*
 * Glides a jellyfish to the left across the pond until it is tapped or has left the view. A tap
 * stops the drift and posts a notice but does not start the flare, which waits for a call to
 * showFeverAnim. Both ends meet in leave, which slides it out, runs the exit callback and then
 * removes it. The drift is a scheduled update under the key kDrift, so whatever ends it has to
 * unschedule that key.
 */
#include "game/home/visitors/Tidewisp.h"

#include "game/base/Notifications.h"
#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Shine.h"

namespace bramfin {
namespace {

using namespace rill;

constexpr std::string_view kDrift = "drift";
constexpr float kBlink = 0.1f;

/// Has a picture spring up from nothing after a wait, and vanish again.
template <class Easing>
Sprite* flash(std::string_view file, float wait) {
    Sprite* picture = sprite(file);
    picture->setScale(0);
    picture->setOpacity(0);
    run(picture, delay(wait), together(Easing::create(ScaleTo::create(kBlink, 1)), FadeIn::create(kBlink)),
        FadeOut::create(kBlink));
    // After the fade the picture stays a child at opacity 0 and goes only with its parent.
    return picture;
}

} // namespace

bool Tidewisp::init() {
    if (!loadAnimation("animations/actors/zelkie_102.flb"))
        return false;

    setFlipX(true);
    playAnimation("wait", true);
    schedule([this](float seconds) { drift(seconds); }, kDrift);
    for (const Vec2 position : {Vec2(-6, 112), Vec2(153, 214), Vec2(233, 64), Vec2(99, -16)}) {
        if (Shine* shine = Shine::create())
            place(this, shine, position)->startAnimation();
    }
    if (Node* halo = addPondParticles(this, "particles/event_flash.plist", getContentSize().center()))
        halo->setLocalZOrder(-1);
    setSwallowTouches(true);
    return true;
}

void Tidewisp::drift(float seconds) {
    constexpr float kSpeed = 80;
    setPositionX(getPositionX() - kSpeed * seconds);
    if (getPositionX() < -getContentSize().width) {
        unschedule(kDrift);
        // Removed by an action rather than here: the update that is running would be freed with it.
        leave(0);
    }
}

void Tidewisp::onTouchEnded(Touch* touch, Event* event) {
    if (isTouched() && tappable_ && isTouchEnabled()) {
        // Cleared for good, so a second tap posts nothing; the base class still gets the touch.
        tappable_ = false;
        post(notif::kStartTidewispFever);
        unschedule(kDrift);
    }
    ActorBase::onTouchEnded(touch, event);
}

void Tidewisp::showFeverAnim() {
    SoundManager::playFeverSE();
    playAnimation("tap", [this] {
        post(notif::kTidewispTapActionFinish);
        moveOut();
    });
    addBurst();
}

void Tidewisp::addBurst() {
    place(this, flash<EaseExponentialOut>("images/home_fever_line.png", 0), {108, 119}, -1);
    place(this, flash<EaseExponentialOut>("images/home_fever_line.png", 0), {117, 115}, -1)->setRotation(90);

    // Stars spring up two by two, and rings one by one, each a moment after the last.
    constexpr Vec2 kStars[] = {{-73, 139}, {28, 239}, {184, 228}, {263, 96}, {167, -49}, {-2, 3}};
    constexpr Vec2 kRings[] = {{-25, 190}, {237, 170}, {83, -28}};
    // The integer division pairs the stars: 0 and 1 wait 0.05 s, 2 and 3 wait 0.15 s, 4 and 5 wait
    // 0.25 s. The rings below start at 0, 0.1 and 0.2 s, so the two kinds alternate.
    for (int i = 0; i < 6; ++i)
        place(this, flash<EaseBackOut>("images/home_fever_star.png", static_cast<float>(i / 2) * kBlink + kBlink / 2),
              kStars[i]);
    for (int i = 0; i < 3; ++i)
        place(this, flash<EaseBackOut>("images/home_fever_circle.png", static_cast<float>(i) * kBlink), kRings[i]);
}

void Tidewisp::moveOut() {
    leave(2);
}

void Tidewisp::leave(float seconds) {
    run(this, MoveTo::create(seconds, Vec2(-getContentSize().width, getPositionY())), call(exitCallback_),
        RemoveSelf::create());
}

} // namespace bramfin
