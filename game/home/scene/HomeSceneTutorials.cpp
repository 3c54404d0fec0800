/*
 * Leads a new player through the tutorial and shows later lessons when they become due.
 * TutorialStatus holds the progress: ordered steps for the first visit, and separate flags for
 * lessons that come up later. Entering the scene, finishing food and power reaching the gauge are
 * the three triggers, and each handler reads the status to choose what to show. Popups pass the
 * flow on through their close callbacks, so the order in which a step is recorded and a popup
 * closes matters. Handlers that unlock something rebuild the footer afterwards.
 */
#include "game/base/TextTags.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/player/Y.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/SystemData.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/home/scene/HomeScene.h"
#include "game/home/scene/HomeSwipeTutorialLayer.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/tutorial/TutorialPopup.h"

#include <algorithm>

namespace bramfin {

using namespace rill;
using TutorialStatus::isNextStep;

namespace {

constexpr std::string_view kTutorialKey = "showTutorial";
constexpr float kTourSeconds = 3;

/// The powers at which a new unit first appears in the header.
struct UnitLesson {
    std::uint64_t power;
    int flag;
    TutorialPopupType popup;
};
// Kept in ascending order of power, as showNewUnitTutorial takes the first entry that fits.
constexpr UnitLesson kUnitLessons[] = {{1'000, 19, TutorialPopupType::UnitKilo},
                                       {1'000'000, 20, TutorialPopupType::UnitMega},
                                       {1'000'000'000, 21, TutorialPopupType::UnitGiga},
                                       {1'000'000'000'000, 22, TutorialPopupType::UnitTera}};

// A true value means that the lesson is still to come, which is why markShown stores false. The
// second argument is handed on as it is; callers leave it true except for the decoration help.
bool isPending(int flag, bool whenUnset = true) {
    return TutorialStatus::isUnlockTutorialDone(flag, whenUnset);
}

void markShown(int flag) {
    TutorialStatus::setUnlockTutorialDone(flag, false);
}

void teach(TutorialPopupType type, Callback onClose = {}) {
    TutorialPopup::create(type)->open(std::move(onClose));
}

void teachOnce(TutorialPopupType type, int flag) {
    // The flag is cleared while the popup is still open, so leaving the screen before closing it
    // does not bring the lesson back.
    teach(type);
    markShown(flag);
}

bool isNotificationRequestDue() {
    return isPending(unlockflag::kNotificationRequest) && TutorialStatus::isFinished();
}

bool hasFoodLeft() {
    return HomeFood().getTotalNum() > 0;
}

} // namespace

void HomeScene::listenForTutorials() {
    // Both conditions are tested once, when the scene is made. A scene that starts with training
    // unlocked, or with no unit lesson pending, never listens for these events.
    if (TutorialStatus::isTrainingLocked())
        listen(this, notif::kHomeEatFoodFinish, [this] { handleFoodTutorial(); });
    const auto isLessonPending = [](const UnitLesson& lesson) { return isPending(lesson.flag); };
    if (std::any_of(std::begin(kUnitLessons), std::end(kUnitLessons), isLessonPending))
        listen(this, notif::kPowerApplyToGage, [this] { showNewUnitTutorial(); });
}

// On entering

bool HomeScene::needsOnEnterTutorial() {
    // One due item is enough. A true answer does not promise a popup: a pending extra league help,
    // for example, is passed over in handleOnEnterTutorial while the player is outside that
    // league.
    return isNextStep(TutorialStep::Welcome) || isNextStep(TutorialStep::FirstTraining) ||
           isNextStep(TutorialStep::Recap) || isPending(unlockflag::kSpecialShopStory) ||
           isPending(unlockflag::kDecorationHelp, false) || isPending(unlockflag::kExtraLeagueHelp) ||
           TutorialStatus::canShowSupportZelkies() || isNotificationRequestDue() ||
           E::getInstance()->getNewBgStatus() > 0;
}

void HomeScene::handleOnEnterTutorial() {
    // At most one branch runs per entry, so the order of the tests is the order of priority, and
    // whatever else is due waits for a later entry.
    if (isNextStep(TutorialStep::Welcome)) {
        teach(TutorialPopupType::Power);
        TutorialStatus::setStatus(TutorialStep::Welcome);
        TutorialStatus::setStatus(TutorialStep::PondIntroduced);
    } else if (isNextStep(TutorialStep::LevelGoal)) {
        awaitLevelGoalPopup();
    } else if (isNextStep(TutorialStep::Recap)) {
        // The step is not recorded here but in finishTutorial, at the end of the rewards, so a
        // player who leaves midway meets the recap again.
        teach(TutorialPopupType::Recap, [this] { showCompletionRewards(); });
    } else if (isNotificationRequestDue()) {
        showNotificationPopup();
    } else if (isPending(unlockflag::kDecorationHelp, false)) {
        teachOnce(TutorialPopupType::PlaceDecoration, unlockflag::kDecorationHelp);
    } else if (TutorialStatus::canShowSupportZelkies()) {
        startSupoprtZelkieTutorial();
    } else if (isPending(unlockflag::kExtraLeagueHelp) && Y::getInstance()->isExtraLeague()) {
        teachOnce(TutorialPopupType::ExtraLeague, unlockflag::kExtraLeagueHelp);
    } else if (isNextStep(TutorialStep::FirstTraining)) {
        // With food left the player is shown how to feed the fish; without any, the training
        // lesson follows after half a second.
        if (hasFoodLeft())
            showSwipeTutorial();
        else
            scheduleOnce([this](float) { showTrainingStartTutorial(); }, 0.5f, kTutorialKey);
    } else if (E::getInstance()->getNewBgStatus() > 0) {
        showNewBackgroundPopup();
    }
}

// The first visit: feeding, training, the league

void HomeScene::handleFoodTutorial() {
    constexpr float kPause = 1.5f;
    if (isNextStep(TutorialStep::FirstFood)) {
        // Keeps the pond still for the 1.5 seconds before the lesson, so that it cannot be tapped
        // or scrolled in between.
        scrollLayer_->disableTouch();
        const auto explain = [this](float) {
            teach(TutorialPopupType::Food, [this] {
                // One sweep of the finger may have taken all there was.
                if (hasFoodLeft())
                    showSwipeTutorial();
                else
                    handleFoodTutorial();
            });
            scrollLayer_->enableTouch();
            // Recorded on opening, not on closing. The close callback may call handleFoodTutorial
            // again, and it must find FirstTraining as the next step then, or the food lesson
            // would start over.
            TutorialStatus::setStatus(TutorialStep::FirstFood);
        };
        scheduleOnce(explain, kPause, kTutorialKey);
    } else if (isNextStep(TutorialStep::FirstTraining) && !hasFoodLeft()) {
        // Reached on later meals too, but nothing happens until the last of the food is gone.
        scheduleOnce([this](float) { showTrainingStartTutorial(); }, kPause, kTutorialKey);
    }
}

void HomeScene::showSwipeTutorial() {
    swipeTutorialLayer_ = place(this, HomeSwipeTutorialLayer::create(), {});
}

void HomeScene::showTrainingStartTutorial() {
    // The swipe layer is absent if the food ran out before it was shown, hence the check. The
    // rebuild on closing lets the footer follow the step recorded below.
    teach(TutorialPopupType::Training, [this] {
        if (swipeTutorialLayer_)
            std::exchange(swipeTutorialLayer_, nullptr)->removeFromParent();
        makeButtons();
    });
    // The food's time stamp and the tutorial step are committed together, so that the one is not
    // saved without the other.
    Transaction transaction;
    FoodManager::getInstance()->stampFoodIncreasedTime();
    TutorialStatus::setStatus(TutorialStep::FirstTraining);
    transaction.commit();
}

void HomeScene::awaitLevelGoalPopup() {
    // A gauge with nothing left to apply needs no wait, so the lesson opens at once.
    if (B::getInstance()->getPowerDiffForGageAnimation() == 0) {
        handleLevelGoalPopup();
        return;
    }
    // This also clears tapEnabled_, so a footer rebuilt during the two seconds stays disabled and
    // the back key is refused.
    setFooterEnabled(false);
    const auto afterGauge = [this](float) {
        handleLevelGoalPopup();
        refreshFooter(); // Held still while the gauge or the fish is not done.
    };
    scheduleOnce(afterGauge, 2, "handleLevelGoalPopup");
}

void HomeScene::handleLevelGoalPopup() {
    // The training button opens this lesson as well while LevelGoal is the next step, so it may be
    // shown repeatedly. addLeaguePointer looks for its hand by name and does not add a second one.
    teach(TutorialPopupType::League, [this] { addLeaguePointer(); });
    AnalyticsUtils::trackEvent("tutorial", "start_league");
}

// The end of the tutorial

void HomeScene::showCompletionRewards() {
    const int dia = OtherParameter::getInstance()->getTutorialClearDia().get();
    const std::string words =
        replaceTag(text("tutorial_popup_detail_74", "チュートリアル突破記念！\nダイヤを10個ゲットした！"), "dia_num",
                   std::to_string(dia));
    auto* rewards =
        CommonBonusPopup::createForDiaDefaultText(text("tutorial_popup_title_73", "おめでとう！"), dia, words);
    // Made here and captured by the last callback, so it stays through all the rewards and fades
    // once they are over.
    Node* confetti = addConfetti(1);

    // The callbacks are written from last to first, because each is handed to the one before it.
    // One popup shows three rewards in turn: the first from its creation, the next two through
    // changeToItem, and then it finishes.
    const auto finish = [this, confetti](CommonBonusPopup* popup) {
        finishTutorial(popup);
        run(confetti, FadeOut::create(1), RemoveSelf::create());
    };
    const auto showDrinks = [finish](CommonBonusPopup* popup) {
        popup->changeToItem(3, 2);
        popup->startEffect(finish);
    };
    addToPopupLayer(rewards)->show([showDrinks](CommonBonusPopup* popup) {
        popup->changeToItem(1, 5, text("common_bonus_popup_get", "をゲット！"));
        popup->startEffect(showDrinks);
    });
}

void HomeScene::finishTutorial(PopupBaseLayer* rewards) {
    // Both steps are recorded before makeButtons, which reads the tutorial's status to decide what
    // is locked and whether the training pointer is needed.
    TutorialStatus::setStatus(TutorialStep::Recap);
    TutorialStatus::setStatus(TutorialStep::Finished);
    AnalyticsUtils::trackEvent("tutorial", "finish");
    rewards->close();
    makeButtons();
    showNotificationPopup();
}

void HomeScene::showNotificationPopup() {
    // A child is never asked. Left pending, the request would stand in the way of every later tutorial.
    if (SystemData().isCoppaModeOn()) {
        markShown(unlockflag::kNotificationRequest);
        return;
    }
    // The request is marked only when the popup closes. If the player leaves with it open, it is
    // still due and comes up on a later entry.
    teach(TutorialPopupType::Notifications, [] {
        LocalNotificationManager::registerSettings();
        LocalNotificationManager::setDidAsk(1);
        markShown(unlockflag::kNotificationRequest);
    });
}

// What comes later

void HomeScene::startSupoprtZelkieTutorial() {
    // Held for the whole tour and released in finishSupportZelkieTutorial, as a touch would
    // disturb the scripted movement of the pond.
    setTouchEnabled(false);
    Node* pond = scrollLayer_->getContainer();
    // Captures the pond's position before the tour moves it, so that the way back ends where the
    // player was looking.
    const auto goBack = [this, pond, start = pond->getPosition()] {
        run(pond, MoveTo::create(kTourSeconds, start), call([this] { finishSupportZelkieTutorial(); }));
    };
    // Three seconds out, the popup, and three seconds back once it closes. The target is clamped,
    // so the pond does not slide past its edge.
    run(pond, MoveTo::create(kTourSeconds, scrollLayer_->clampOffset({-600, -700})),
        call([goBack] { teach(TutorialPopupType::SupportZelkie, goBack); }));
}

void HomeScene::finishSupportZelkieTutorial() {
    setTouchEnabled(!levelMaxShown_); // The last level's presentation keeps the pond held.
    // The lesson's mark and the two notices are committed together, so that the lesson does not
    // count as shown without them.
    Transaction transaction;
    markShown(unlockflag::kSupportZelkie);
    NewFlagManager::getInstance()->setFlag(newflag::kZelkieShop);
    NewFlagManager::getInstance()->setFlag(newflag::kTown);
    transaction.commit();
    // Comes after the flags, as an unlocked town button shows its notice only if kTown is already
    // set when it is built.
    makeButtons();
}

void HomeScene::showNewBackgroundPopup() {
    E* player = E::getInstance();
    // The status holds the id of the new background, and zero means none. An id without a field
    // shows no popup.
    if (const Field* field = FieldManager::getInstance()->getField(player->getNewBgStatus())) {
        const std::string body = text("new_background_get_popup_body",
                                      "%sが\n使えるようになったよ。\nもようがえから背景を\n変更してみよう！");
        AlertView::create()->show(text("new_background_get_popup_title", "新しい背景GET！"),
                                  format(body, field->getName()));
    }
    // Cleared in either case, so an unknown id does not come up again at every entry.
    player->setNewBgStatus(0);
}

void HomeScene::showNewUnitTutorial() {
    for (const UnitLesson& lesson : kUnitLessons) {
        // Teaches one unit per call, lowest first. If the power jumps from 900 to 2,000,000, this
        // call shows the lesson for 1,000 and the next gauge event the one for 1,000,000. Reaching
        // a threshold exactly is enough.
        if (B::getInstance()->getPower() >= lesson.power && isPending(lesson.flag)) {
            teachOnce(lesson.popup, lesson.flag);
            return;
        }
    }
}

} // namespace bramfin
