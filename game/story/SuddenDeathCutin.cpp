/*
 * Sets up a band folded flat, with the breeder off to one side and the cry shrunk to nothing, then
 * brings them in with timed sequences that run side by side. The layer removes itself at the end,
 * so one instance serves one showing.
 */
#include "game/story/SuddenDeathCutin.h"

#include "engine/scene/LayerColor.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool SuddenDeathCutin::init() {
    if (!Layer::init())
        return false;
    band_ = place(this, sprite("images/event_cutin_band.png"), {426, kBandY});
    band_->setScaleY(0);
    // Breeder and cry are children of the band, so they fold away with it.
    breeder_ = place(band_, sprite("images/event_cutin_breeder.png"), {-200, 12}, anchor::kBottom);

    const std::string cry = text("sudden_death_name", "[[tollop_name]]ーーーーー！！");
    cry_ =
        place(band_, fit(outlinedLabel(replaceTollopNameTag(cry, B::getInstance()->getName()), 52), 340), {560, 170});
    cry_->setRotation(-8);
    cry_->setScale(0);
    // Taps are held back from what lies below for as long as the layer exists.
    swallowTouches(this);
    return true;
}

void SuddenDeathCutin::startAnimation(Callback onEnd, bool dimsScreen) {
    constexpr float kOpenSeconds = 0.2f;
    constexpr float kHoldSeconds = 2.2f;
    constexpr float kMusicFadeSeconds = 2;

    SoundManager::getInstance()->fadeOutBGM(kMusicFadeSeconds);
    SoundManager::playLeagueLoseSE();
    // Minus the layer's position cancels its offset, so the dimmer starts at the parent's origin;
    // depth -1 puts it behind the band.
    if (dimsScreen)
        run(place(this, rill::LayerColor::create({0, 0, 0, 0}), -getPosition(), -1),
            rill::FadeTo::create(kOpenSeconds, 150));

    run(breeder_, delay(kOpenSeconds), rill::EaseBackOut::create(rill::MoveTo::create(0.3f, {250, 12})));
    // The cry starts at 0.5 s, just as the breeder arrives (0.2 + 0.3), and ends at 2.1 s, before
    // the band begins to close at 2.4 s.
    run(cry_, delay(0.5f), rill::EaseElasticOut::create(rill::ScaleTo::create(0.6f, 1), 0.4f),
        rill::JumpBy::create(1, {}, 6, 12));
    run(band_, rill::ScaleTo::create(kOpenSeconds, 1, 1), delay(kHoldSeconds),
        rill::ScaleTo::create(kOpenSeconds, 1, 0));
    // The wait is 2.2 + 2 * 0.2 = 2.6 s, the band's whole run. onEnd comes before the removal, so
    // a change to the band's timing must be made here too.
    run(this, delay(kHoldSeconds + 2 * kOpenSeconds), call([onEnd = std::move(onEnd)] { callIfSet(onEnd); }),
        rill::RemoveSelf::create());
}

} // namespace bramfin
