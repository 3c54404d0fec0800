/*
 * Shows the medal in three steps that must come in order: init makes the invisible heading, show
 * fades it in, starts four flashes and drops the medal, and hide fades the whole layer out. The
 * callback given to show is kept in onLanded_ until the medal's last action.
 */
#include "game/fishing/retirement/RetirementGotMedalLayer.h"

#include "engine/director/Director.h"
#include "game/data/fish/B.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

// Members are initialised in the order of their declaration, so visibleCenter_ must stay declared
// after the two it is computed from. An origin of {0, 100} and a size of {800, 600} give {400,
// 400}.
RetirementGotMedalLayer::RetirementGotMedalLayer()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      visibleCenter_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool RetirementGotMedalLayer::init() {
    if (!Layer::init())
        return false;
    Label* heading = outlinedLabel(text("retirement_score_sprite_medal", "ゲットしたメダル"), 34);
    heading_ = place(this, LabelUtil::addOutlineBehind(heading), {426, 898});
    // Cascading lets the heading's opacity reach its label and outline, both for the zero set here
    // and for the fade in show.
    cascadeOpacity(heading_);
    heading_->setOpacity(0);
    return true;
}

void RetirementGotMedalLayer::show(Callback onLanded) {
    onLanded_ = std::move(onLanded);
    heading_->runAction(rill::FadeIn::create(0.3f));

    // The flashes start at 0.7, 1.0, 1.3 and 1.6 seconds. Each has scale 0 until its turn, which
    // keeps it unseen, and then pulses between full and half size without end.
    float wait = 0.7f;
    for (const Vec2 position : {Vec2{315, 807}, Vec2{533, 812}, Vec2{275, 707}, Vec2{573, 716}}) {
        Sprite* flash = place(this, sprite("images/retire_medal_flash.png"), position);
        flash->setScale(0);
        after(flash, wait,
              [flash] { runForever(flash, rill::ScaleTo::create(0.2f, 1), rill::ScaleTo::create(0.2f, 0.5f)); });
        wait += 0.3f;
    }

    Sprite* medal =
        place(this, sprite(format("images/illust_league_medal_l_%d.png", B::getInstance()->getConauerLeagueId())),
              {426, 756});
    medal->setOpacity(0);
    medal->setScale(2);
    // The medal appears at twice its size together with the third flash, and bounces down to full
    // size. The callback comes 1.3 + 0.1 + 0.75 = 2.15 seconds after show.
    run(medal, delay(1.3f), rill::FadeIn::create(0.1f), call([] { SoundManager::playCandyRankupSE(false, 0.75f); }),
        rill::EaseBounceOut::create(rill::ScaleTo::create(0.75f, 1)), call([this] { callIfSet(onLanded_); }));
}

void RetirementGotMedalLayer::hide(Callback onHidden) {
    // The flashes, the medal and whatever the owner has added to the layer fade along with it.
    cascadeOpacity(this);
    run(this, rill::FadeOut::create(0.3f), call(std::move(onHidden)));
}

} // namespace bramfin
