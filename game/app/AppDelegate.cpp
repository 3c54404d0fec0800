/*
 * Does the game's work at launch, on leaving the front and on coming back, and passes the data
 * layer's calls on to the services. Launch sets up the engine, brings time-based records up to
 * date and starts the requests before the first scene runs. The two handlers for background and
 * foreground are counterparts: animation, notifications, sound and analytics stopped in one are
 * resumed in the other, so a change to one usually needs its match.
 */
#include "game/app/AppDelegate.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "game/app/start/SignUpScene.h"
#include "game/app/start/SplashScenes.h"
#include "game/base/Notifications.h"
#include "game/base/WallClock.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/TimeData.h"
#include "game/platform/NativeUtils.h"
#include "game/platform/audio/AudioSessionUtils.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/TimeManager.h"
#include "game/services/account/BackupManager.h"
#include "game/services/account/SupportIdManager.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "game/services/social/SocialClient.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/web/BannerManager.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/Layout.h"
#include "game/ui/popups/ErrorPopups.h"

namespace bramfin {
namespace {

using rill::Director;

void configureEngine() {
    constexpr int kTimeoutSeconds = 10;
    Director* director = Director::getInstance();
    // AppController has set a view of its own before run(), and that one is kept. The full-screen
    // view is made only where there is none.
    if (!director->getGLView())
        director->setGLView(rill::GLViewImpl::createWithFullScreen("Bramfin"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    // NO_BORDER scales the picture until it fills the window without distortion, so whatever
    // reaches past the edge on one axis is cut off.
    director->getGLView()->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                                   rill::ResolutionPolicy::NO_BORDER);
    auto* client = rill::network::HttpClient::getInstance();
    client->setTimeoutForRead(kTimeoutSeconds);
    client->setTimeoutForConnect(kTimeoutSeconds);
}

rill::Scene* firstScene(rill::TargetPlatform platform) {
    // While signing up is still the next step, this returns before any banners are asked for.
    if (TutorialStatus::isNextStep(TutorialStep::SignedUp))
        return SignUpScene::createScene();
    BannerManager::getInstance()->fetchAll();
    return platform == rill::TargetPlatform::Android ? SplashScene::createScene() : CautionSplashScene::createScene();
}

} // namespace

AppDelegate::AppDelegate() : Application(NativeUtils::getAppVersionShort()) {}

void AppDelegate::initGLContextAttrs() {
    // The context takes these when it is created, so AppController calls this before it opens the
    // window.
    rill::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    configureEngine();
    CrashlyticsUtils::setUserKeys();
    // The result is dropped; the call is there so that the manager exists from here on.
    TimeManager::getInstance();
    // Food and the login day are settled before the first scene runs, so that it starts from
    // current values.
    FoodManager::getInstance()->recoverFoodByTime();
    AchievementManager::getInstance()->countLoginDay();
    // An early try at the support ID. If none is stored by the time the player opens
    // SupportIdPopup, that popup asks again.
    SupportIdManager::getInstance()->registerAndFetchSupportId();
    AudioSessionUtils::setAmbient();
    SoundManager::playHomeBGM();
    VersionManager::getInstance()->checkUpdate();
    BackupManager::getInstance()->checkBackupFlag();
    TimeData().checkDeviceTime();
    // Comes last, since the scene may rely on everything prepared above.
    Director::getInstance()->runWithScene(firstScene(getTargetPlatform()));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    AnalyticsUtils::stop();
    Director::getInstance()->stopAnimation();
    post(notif::kApplicationDidEnterBackground);
    LocalNotificationIOS::setInFront(false);
    LocalNotificationIOS::discardDue(); // The player was here when they fell due.
    // The reminders are set after the due ones have been discarded, and are meant for the time
    // away that begins now.
    LocalNotificationManager::scheduleStaminaMax();
    LocalNotificationManager::scheduleReturnReminders();
    SoundManager::getInstance()->suspend();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    post(notif::kApplicationWillEnterForeground);
    LocalNotificationIOS::setInFront(true);
    SoundManager::getInstance()->resume();
    SoundManager::getInstance()->updateBGMVolume();
    // The device's clock may have been changed while the game was away, so the check made at
    // launch is repeated.
    TimeData().checkDeviceTime();
    SocialClient::getInstance()->activateApp();
    AnalyticsUtils::start();
}

void AppDataDelegate::scheduleStaminaMax() {
    LocalNotificationManager::scheduleStaminaMax();
}

void AppDataDelegate::trackEvent(const std::string& category, const std::string& name) {
    AnalyticsUtils::trackEvent(category, name);
}

void AppDataDelegate::setUserRank(int rank) {
    AnalyticsUtils::setRankProfile(rank);
}

void AppDataDelegate::movePatternTexturesToPrevious() {
    PatternManager::getInstance()->moveMineToPrev();
}

void AppDataDelegate::removePatternTextures() {
    PatternManager::getInstance()->removeAllTextures();
}

void AppDataDelegate::saveFailed() {
    // Once a minute at most: a full disk fails every write, and some come each second.
    constexpr std::int64_t kQuietSeconds = 60;
    const std::int64_t now = WallClock::now();
    // The member starts at 0, so the first failure is always told. If that is at second 1000,
    // failures up to 1059 stay silent and one at 1060 is told again.
    if (now < nextSaveFailureNotice_)
        return;
    // Set before the notice is queued, so that more failures in the same frame do not queue a
    // second one.
    nextSaveFailureNotice_ = now + kQuietSeconds;
    // From the next frame, since the failure may come from deep inside a screen's work.
    Director::getInstance()->getScheduler()->performOnMainThread([] { APIUtils::showSaveFailure(); });
}

} // namespace bramfin
