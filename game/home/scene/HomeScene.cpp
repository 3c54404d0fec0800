/*
 * Builds the home screen and decides when it may be touched. init creates the pond, the header and
 * the footer, then registers listeners that turn game events into holds, effects and tutorials.
 * The holds are plain members, and refreshFooter combines them into one state for the footer
 * buttons. That state is also kept in tapEnabled_, which the back key and a rebuilt footer read.
 * Tutorials and the last level's presentation wait until the entering transition has ended.
 */
#include "game/home/scene/HomeScene.h"

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/home/header/HomeStatusHeader.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/home/scene/BadgeForTraining.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/wallet/WalletLayer.h"

namespace bramfin {

using namespace rill;

bool HomeScene::init() {
    if (!BaseScene::init())
        return false;
    HomeManager::getInstance()->resetHomeState();
    scrollLayer_ = HomeUniteScrollLayer::create();
    addChild(scrollLayer_);
    statusHeader_ = place(this, HomeStatusHeader::create(), {});
    getWallet()->setTopRight({kScreenCenter.x + 312, HomeStatusHeader::kBottom});
    place(this, sprite("images/home_footer_bg.png"), {visible_.visibleCenter.x, 38});
    footerBadgeLayer_ = place(this, rill::Layer::create(), {});
    footerMenu_ = place(this, Menu::create(), {});
    // Needs the menu and the badge layer above, both of which it empties and fills.
    makeButtons();

    listenForStatus();
    listenForTutorials();
    listenForPond();
    scheduleUpdate();
    return true;
}

void HomeScene::listenForStatus() {
    listen(this, notif::kStaminaIncrease, [this] {
        if (trainingBadge_)
            trainingBadge_->setCount(E::getInstance()->getStamina());
    });
    listen(this, notif::kApplicationWillEnterForeground, [] {
        E::getInstance()->recoverStaminaByTime();
        E::getInstance()->recoverCompetitionPointByTime();
    });
    listen(this, notif::kBramfinLevelMax, [this] { showOOOOPopup(); });

    // Runs the change first and refreshes the footer after it, so that refreshFooter sees the new
    // value. The change is copied into the listener because this helper's parameters are gone by
    // the time an event arrives.
    const auto on = [this](const char* event, auto change) {
        listen(this, event, [this, change] {
            change();
            refreshFooter();
        });
    };
    on(notif::kPowerGageAnimationStart, [this] { gageRunning_ = true; });
    on(notif::kPowerGageAnimationFinished, [this] { gageRunning_ = false; });
    on(notif::kBramfinGrowthLevelUp, [this] { bramfinEffectRunning_ = true; });
    // Once the last level's presentation has begun, the end of a change must not lift its hold, so
    // the flag then stays true.
    on(notif::kBramfinChangeDidFinish, [this] { bramfinEffectRunning_ = levelMaxShown_; });
    // A count rather than a flag, as skills may overlap: two starts give 2, the first finish
    // leaves 1, and the footer stays held until the second.
    on(notif::kSupportSkillStart, [this] { ++skillsRunning_; });
    on(notif::kSupportSkillFinish, [this] { --skillsRunning_; });
}

void HomeScene::listenForPond() {
    listen(this, notif::kStartTidewispFever, [this] { startFever(); });
    listen(this, notif::kFinishTidewispFever, [this] { finishFever(); });
    // The fish's evolution also holds the pond: a tap in the second before its alert would leave the pond, and the
    // alert with it.
    for (const char* farewell : {notif::kHomeDisableTap, notif::kBramfinEvolutionStart})
        listen(this, farewell, [this] { setTouchEnabled(false); });

    listen(this, notif::kTrainingPointRecoverEffect, [this](EventCustom* event) {
        recoverTrainingPoint(valueAt(payloadOf(event), "num").asInt(), pointOf(event));
    });
    listen(this, notif::kCompetitionPointRecoverEffect,
           [this](EventCustom* event) { recoverCompetitionPoint(pointOf(event)); });
    // The event carries two points: the start under the default keys and the goal under "to_x" and
    // "to_y".
    listen(this, notif::kZelkieSkillRecoverEffect, [this](EventCustom* event) {
        recoverZelkieSkill(pointOf(event), pointOf(event, "to_x", "to_y"),
                           valueAt(payloadOf(event), "target_id").asInt());
    });
    listen(this, notif::kHomeScrollYToShowSkeel,
           [this](EventCustom* event) { scrollToShowSkeel(valueAt(payloadOf(event), "diffY").asFloat()); });
}

void HomeScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playHomeBGM();
    if (needsOnEnterTutorial())
        handleOnEnterTutorial();
    if (B::getInstance()->isLevelMax())
        showOOOOPopup();
}

void HomeScene::update(float) {
    // Compared on every frame, so the rebuild below runs only when the width differs from the one
    // the pond was fitted to.
    if (scrollLayer_->getViewSize().width == visibleRect().size.width)
        return;
    scrollLayer_->fitToWindow();
    // The footer places its labels and icons by the window's width, so they have to be made anew.
    makeButtons();
}

void HomeScene::refreshFooter() {
    setFooterEnabled(touchEnabled_ && !gageRunning_ && skillsRunning_ == 0 && !bramfinEffectRunning_ && !feverRunning_);
}

void HomeScene::setTouchEnabled(bool enabled) {
    if (enabled)
        scrollLayer_->enableTouch();
    else
        scrollLayer_->disableTouch();
    // Must be stored before refreshFooter reads it. Enabling does not free the footer by itself,
    // as a running gauge, skill, fish effect or fever still holds it.
    touchEnabled_ = enabled;
    refreshFooter();
    statusHeader_->setButtonsEnabled(enabled);
}

void HomeScene::onBackKey() {
    // The key is refused while the footer is held or the pond does not take touches, so the
    // question cannot interrupt a presentation.
    if (!tapEnabled_ || !scrollLayer_->isTouchEnabled()) {
        rearmBackKey();
        showBackKeyToast();
        return;
    }
    SoundManager::playSelectSE();
    askGameFinish();
}

void HomeScene::askGameFinish() {
    // Every answer but the second button stays in the game and therefore arms the back key again.
    const auto answer = [this](AlertView::Button pressed) {
        if (pressed == AlertView::Button::Second) {
            Application::getInstance()->applicationDidEnterBackground(); // As when the window is closed.
            director_->end();
        } else
            rearmBackKey();
    };
    AlertView::create()->showWithButtons(
        text("app_finish_popup_title", "アプリの終了"), text("app_finish_popup_body", "アプリを終了しますか？"),
        text("app_finish_popup_cancel", "キャンセル"), text("app_finish_popup_ok", "終了する"), answer);
}

} // namespace bramfin
