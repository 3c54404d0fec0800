/*
 * Builds the title screen, plays its entrance and decides where a tap on start leads. init() lays
 * out the scenery, buttons and banner, and the end of the transition sets the characters moving.
 * start() then reads the saved data and the managers, and either changes the scene or opens an
 * alert whose answer carries on. The start button is the state these paths share: one that leaves
 * the player here has to reach armStartButton(), directly, through a callback or through the
 * restore error notification.
 */
#include "game/app/start/StartScene.h"

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "game/account/backup/BackupRestoreManager.h"
#include "game/app/age/AgeCheckPopup.h"
#include "game/app/start/BannerSprite.h"
#include "game/app/start/CloudLayerForStart.h"
#include "game/app/start/Resume.h"
#include "game/base/DataUtil.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/BramfinForStartScene.h"
#include "game/characters/SupportZelkieObject.h"
#include "game/data/NewGame.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/TimeManager.h"
#include "game/services/store/InAppPurchaseManager.h"
#include "game/services/web/VersionManager.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

using Button = AlertView::Button;

constexpr float kFadeSeconds = 0.6f;

} // namespace

bool StartScene::init() {
    if (!BaseScene::init())
        return false;
    addScenery();
    addButtons();
    showBanner();
    // showBanner() is called from three places: here on news of the data, above for a banner
    // already at hand, and after the transition. Whichever finds one first places it, and the
    // others then do nothing.
    listen(this, notif::kBannerDataDidFetch, [this] { showBanner(); });
    // Needed for router::resumeRestore(), which start() calls without a callback: this
    // notification is what arms the button again if that restore fails.
    listen(this, notif::kRestoreDataError, [this] { armStartButton(); });
    return true;
}

// The order matters, as later nodes are drawn over earlier ones: the clouds belong to the sky, the
// background follows it, and the fish comes before the credit and the logo.
void StartScene::addScenery() {
    constexpr Size kSkySize{852, 450};
    auto* sky = place(this, panel({"images/start_bg_sky.png"}, kSkySize), {426, 911});
    sky->addChild(CloudLayerForStart::create(kSkySize));
    place(this, sprite("images/start_bg.png"), {426, 696});
    place(this, LoadingAnimation::loop("images/start_bg_surface_%d.png", 2, 1), {426, 135});
    // Waits at y -100 until onEnterTransitionDidFinish() lifts it, which is why fish_ must be set
    // here.
    fish_ = place(this, BramfinForStartScene::create(), {visible_.visibleCenter.x, -100});
    place(this, bodyLabel(text("top_credit", "© Bramfin制作チーム"), 15, {11, 123, 127}), {426, 142});
    place(this, sprite(DataUtil::getLocalizedImagePath("images/illust_logo_start")), {435, 797});
}

void StartScene::addButtons() {
    // The button's picture carries no words, so its caption is laid over it.
    auto* button = MenuItemFile::create(DataUtil::getLocalizedImagePath("images/start_button"), [this] { start(); });
    captioned(button, outlinedLabel(text("start_scene_start", "スタート"), 46, palette::kGreenOutline, 6));
    startButton_ = place(this, button, {424, 525});

    // Without a support id the method ends here, so a button meant for everyone has to be added
    // above this test.
    if (SystemData().getSupportId().empty())
        return;
    const std::string contact = text("start_scene_recover_confirm_cancel", "お問い合わせ");
    // It opens a popup that resets nothing here, so it is made to work again at each tap.
    auto* support = repeatable(MenuItemFile::create("images/start_btn_support.png", [this] { openSupportPopup(); }));
    place(support, LabelUtil::addOutlineBehind(outlinedLabel(contact, 22, {141, 73, 15}, 4, palette::kCream)),
          {104, 33});
    place(this, support, {625, 1077});
}

void StartScene::showBanner() {
    if (banner_ || !BannerManager::getInstance()->hasBanner())
        return;
    // If no sprite can be made, banner_ stays null and a later call tries again. The height is
    // halved to rest the banner on the bottom edge of the window: with an origin of 0 and a height
    // of 100, its centre lies at 50.
    if (auto* banner = BannerSprite::create(BannerManager::getBannerTexture()))
        banner_ = place(this, banner,
                        {visible_.visibleCenter.x, visible_.visibleOrigin.y + banner->getContentSize().height / 2});
}

void StartScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The entrance plays once for each StartScene. If the scene is entered again, the fish is not
    // lifted a second time, no second Zelkie is added and the push permission is not asked for
    // again.
    if (std::exchange(entranceDone_, true))
        return;
    // A taller fish is set lower, so that the line at y 434 cuts each at the same share of its
    // height. A height of 400 gives 434 - 180 = 254.
    const Vec2 afloat(visible_.visibleCenter.x, 434 - 0.45f * fish_->getContentSize().height);
    // The elastic easing carries the fish past its goal and lets it swing back, like something
    // bobbing up in water.
    fish_->runAction(rill::EaseElasticOut::create(rill::MoveTo::create(1, afloat), 0.8f));
    showZelkie();
    showBanner(); // Word of one that came during the transition was dropped.

    const SystemData system;
    if (system.getPushPermissionStatus() == SystemData::kPushAskAgain && !system.isCoppaModeOn())
        LocalNotificationManager::registerSettings();
}

void StartScene::showZelkie() {
    constexpr int kZapling = 1;
    constexpr Vec2 kOnTheBank{672, 441};
    auto* zelkie = SupportZelkieObject::create(kZapling);
    // The screen does without the figure if it cannot be made.
    if (!zelkie)
        return;
    // Starts 300 beyond the right edge of the window: an origin of 100 and a width of 640 give x
    // 1040. The height is already that of the goal, so the move is purely sideways.
    place(this, zelkie, {visible_.visibleSize.width + visible_.visibleOrigin.x + 300, kOnTheBank.y});
    zelkie->setFlipped(true);
    zelkie->playAnimation("move", true);
    // Three animations follow one another: "move" loops during the 0.7 seconds of the walk,
    // "move-after" plays when it ends, and its own callback starts the looping "wait".
    run(zelkie, rill::EaseSineOut::create(rill::MoveTo::create(0.7f, kOnTheBank)),
        call([zelkie] { zelkie->playAnimation("move-after", [zelkie] { zelkie->playAnimation("wait", true); }); }));
}

// The objects are fetched anew at each tap, so a change made since the last one counts.
void StartScene::start() {
    const SystemData system;
    const VersionManager* versions = VersionManager::getInstance();
    // The order is the priority. A backup already used on another device comes first, so that such
    // a save is not simply played on. A player who still has the opening story ahead is asked
    // about a restore and not about an update. With both new terms and a clock warning pending,
    // the terms are shown, and the warning has to wait for a later tap.
    if (system.getBackupDidRestored() == 1)
        showDidUsedBackupAlert();
    else if (versions->isTermsUpdated())
        showTerms();
    else if (InAppPurchaseManager::getInstance()->hasUnusedItem())
        showUnusedItemNotice();
    else if (BackupRestoreManager::getInstance()->needsMigration())
        router::resumeRestore();
    else if (TutorialStatus::isNextStep(TutorialStep::OpeningStory))
        askRestore();
    else if (versions->isUpdateAvailable())
        showUpdateAlert();
    else if (TutorialStatus::isNextStep(TutorialStep::ClosingStory))
        fadeToScene(router::tutorialFinishStoryScene(), kFadeSeconds);
    else if (system.getDeviceTimeWarning() == 1)
        showDeviceTimeWarning();
    else
        GameStateManager::resumeSavedScene();
}

void StartScene::armStartButton() {
    startButton_->resetActivated();
}

void StartScene::showDidUsedBackupAlert() {
    const auto answer = [this](Button pressed) {
        // Armed whatever the answer, even when a second alert follows. That is why
        // showResetConfirmAlert() and a failed resetData() can return to this screen without
        // arming it themselves.
        armStartButton();
        if (pressed == Button::Second)
            showResetConfirmAlert();
    };
    AlertView::create()->showWithButtons(
        text("start_scene_recover_confirm_title", "データの引き継ぎ"),
        text("start_scene_recover_confirm_body", "この端末のバックアップデータは、\nすでに他の端末で使用されています。"
                                                 "\nこの端末のデータをリセットして\n最初から遊びますか？"),
        text("common_cancel", "キャンセル"), text("start_scene_recover_confirm_ok", "リセットする"), answer);
}

void StartScene::showResetConfirmAlert() {
    const auto answer = [this](Button pressed) {
        // Any other result leaves the data untouched and needs no further step.
        if (pressed == Button::Second)
            resetData();
    };
    AlertView::create()->showWithButtons(
        text("start_scene_reset_confirm_title", "データのリセット"),
        text("start_scene_reset_confirm_body",
             "リセットすると\n端末に保存されている\nデータは消えます。\n本当にリセットしますか？"),
        text("start_scene_reset_confirm_cancel", "キャンセル"), text("start_scene_reset_confirm_ok", "リセットする"),
        answer);
}

void StartScene::resetData() {
    // The reset forgets the player's language, so the notice is worded before it.
    const std::string title = text("start_scene_recover_finish_title", "データのリセット");
    const std::string body =
        text("start_scene_recover_finish_body", "データをリセットしました。\nアプリを一度終了いたします。\nお手数ですが"
                                                "、アプリ終了後に\n再びアプリを起動してください");
    // The clock stops only once the wipe has worked: after a failed one the game goes on with the old save.
    if (!resetAllGameData())
        return APIUtils::showError(APIUtils::kSaveFailedCode);
    TimeManager::getInstance()->stopTick();

    auto* notice = AlertView::create();
    // The wipe has emptied the save under the running game, so the notice is not to be dismissed
    // into it: the back key is kept from closing it, and it has no answer to act on.
    notice->setClosesOnBackKey(false);
    notice->showWithButtons(title, body, {}, {}, {});
}

void StartScene::showTerms() {
    constexpr int kAboveScenery = 10;
    AlertView::create()->showWithCallback(
        text("update_notification_popup_title", "お知らせ"),
        text("terms_update_popup_desc", "利用規約の更新があります。"),
        [this] { router::showTerms(this, kAboveScenery, [] { fadeToScene(createScene(), kFadeSeconds); }); });
}

// The second button is no cancel, although its text key ends so: its caption means "from the
// beginning", and it leads to checkAge(). A result that is neither button merely arms the start
// button.
void StartScene::askRestore() {
    const auto answer = [this](Button pressed) {
        if (pressed == Button::First)
            startRestore();
        else if (pressed == Button::Second)
            checkAge();
        else
            armStartButton();
    };
    AlertView::create()->showWithButtons(text("backup_restore_select_popup_title", "はじめに"),
                                         text("backup_restore_select_popup_body",
                                              "はじめて遊ぶ方は「はじめから」を\n選んでください。\n引き継ぎデータを"
                                              "お持ちの方は、\n「データ引き継ぎ」を選んでください。"),
                                         text("backup_restore_select_popup_restore", "データ\n引き継ぎ"),
                                         text("backup_restore_select_popup_cancel", "はじめから"), answer);
}

void StartScene::startRestore() {
    // The callback is the way back for a player who leaves the restore without carrying it out.
    router::openRestore([this] { armStartButton(); });
}

void StartScene::checkAge() {
    // Relies on the flag that SignUpScene stored together with the country. Where it is not set,
    // the story begins at once and no age is asked for.
    if (SystemData().isCoppaCountry())
        AgeCheckPopup::create()->open([this] { armStartButton(); });
    else
        beginOpeningStory();
}

void StartScene::showUpdateAlert() {
    const auto answer = [this](Button pressed) {
        // An update is offered, not forced: every result but the second button goes on to the
        // saved game.
        if (pressed != Button::Second)
            return GameStateManager::resumeSavedScene();
        // This screen stays up behind the store page, so the button must work when the player
        // comes back.
        armStartButton();
        BrowserUtils::open(WebAddress::getStorePageUrl());
    };
    AlertView::create()->showWithButtons(
        text("update_notification_popup_title", "お知らせ"),
        text("update_notification_popup_body", "アップデートが来ているよ\nアプリストアで更新しよう！"),
        text("common_cancel", "キャンセル"), text("update_notification_popup_move_to_store", "ストアへ"), answer);
}

// Only a reminder: nothing is handed out here. The text sends the player to the shop, and the game
// goes on from the saved scene.
void StartScene::showUnusedItemNotice() {
    AlertView::create()->showWithCallback(
        text("in_app_purchase_unused_item_popup_title", "アプリ内課金"),
        text("in_app_purchase_unused_item_popup_body",
             "未処理の\nアプリ内課金があります。\nダイヤショップにて\nお受け取りください。"),
        [] { GameStateManager::resumeSavedScene(); });
}

void StartScene::showDeviceTimeWarning() {
    const auto acknowledge = [] {
        // Cleared only on acknowledgement, so a player who quits while the alert is up sees it
        // again. Left set, it would bring the warning back at later taps.
        SystemData().setDeviceTimeWarning(0);
        GameStateManager::resumeSavedScene();
    };
    AlertView::create()->showWithCallback(
        text("time_alert_popup_title", "端末の時刻エラー"),
        text("time_alert_popup_desc", "前回遊んだときから、端末の\n時刻設定が変更されています。\nデータが破損する恐れが"
                                      "\nございますので、端末の\n時刻を正しく設定した上で\nご利用ください。"),
        acknowledge);
}

void StartScene::openSupportPopup() {
    router::openSupport();
}

void StartScene::onBackKey() {
    const auto answer = [this](Button pressed) {
        if (pressed != Button::Second)
            return rearmBackKey();
        // Comes before end(), so that the work done on entering the background still finds the
        // director running.
        rill::Application::getInstance()->applicationDidEnterBackground(); // As when the window is closed.
        rill::Director::getInstance()->end();
    };
    AlertView::create()->showWithButtons(
        text("app_finish_popup_title", "アプリの終了"), text("app_finish_popup_body", "アプリを終了しますか？"),
        text("app_finish_popup_cancel", "キャンセル"), text("app_finish_popup_ok", "終了する"), answer);
}

} // namespace bramfin
