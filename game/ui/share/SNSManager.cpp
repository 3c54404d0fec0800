#include "game/ui/share/SNSManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/director/Utils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/base/WallClock.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/system/SystemData.h"
#include "game/platform/SNSBridge.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ScreenShotPopup.h"
#include "game/ui/share/ShareImages.h"

namespace bramfin {

namespace {

constexpr const char* kScreenshotFile = "screenshot-tollop.png";
constexpr const char* kShareFile = "screenshot-share.png";

/// Leaves neither the file nor its texture, so that the picture before can never pass for the new one: the texture
/// goes also where the file has gone already.
void discard(const char* fileName) {
    auto* files = rill::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + fileName;
    if (files->isFileExist(path))
        files->removeFile(path);
    rill::Director::getInstance()->getTextureCache()->removeTextureForKey(path);
}

constexpr std::string_view kEnableScreenShotKey = "enableScreendShot";

/// The desktop's share sheet and photo album are a folder: the player is told which, and the name of the file.
std::string whereSaved(const std::string& message, const SNSBridge::SavedPicture& saved) {
    return format("%s\n\n%s\n%s", message, saved.folder, saved.fileName);
}

rill::Scheduler* scheduler() {
    return rill::Director::getInstance()->getScheduler();
}

SNSManager* instance = nullptr;

/// What the share sheet reports of a share that was completed, and of one that failed.
constexpr int kShared = -1;
constexpr int kShareFailed = 9999;

} // namespace

SNSManager* SNSManager::getInstance() {
    if (!instance) {
        instance = new SNSManager;
        instance->initInstance();
    }
    return instance;
}

void SNSManager::initInstance() {
    auto* events = rill::Director::getInstance()->getEventDispatcher();
    listeners_.push_back(events->addCustomEventListener(notif::kSNSShare, [this](rill::EventCustom* event) {
        onShareResult(rill::valueAt(payloadOf(event), "result").asInt());
    }));
    // The reset takes every listener with it, so the manager goes too, and the next use makes one that hears again.
    listeners_.push_back(
        events->addCustomEventListener(rill::Director::kEventReset, [this](rill::EventCustom*) { release(); }));
}

SNSManager::~SNSManager() {
    auto* events = rill::Director::getInstance()->getEventDispatcher();
    for (rill::EventListener* listener : listeners_)
        events->removeEventListener(listener);
    scheduler()->unscheduleAllForTarget(this);
    if (instance == this)
        instance = nullptr;
}

void SNSManager::onShareResult(int result) {
    if (result == kShareFailed) {
        // Told in the game's own alert: a desktop may have no message box of its own to show, and the engine's
        // then only writes to the log.
        scheduler()->performOnMainThread([] {
            bramfin::post(notif::kSNSShareFailed);
            AlertView::create()->show(text("sns_bridge_error_title", "エラー"),
                                      text("sns_bridge_error_body", "エラーが発生しました"));
        });
    } else if (result == kShared) {
        countShare();
        scheduler()->performOnMainThread([] { bramfin::post(notif::kSNSShareSuccess); });
    }
}

void SNSManager::postScreenShot(const std::string& words, const std::string& kind) {
    if (!screenshotEnabled_)
        return;
    screenshotEnabled_ = false;
    SoundManager::playCameraSE();
    scheduler()->unschedule(kEnableScreenShotKey, this);
    saveScreenShot([this, words, kind](const std::string& path) {
        flashScreen();
        ScreenShotPopup* popup = ScreenShotPopup::create(path, words, kind);
        popup->setOnShown([this] { enableScreenShot(); });
        popup->open();
        scheduler()->schedule([this](float) { enableScreenShot(); }, this, 0, 0, 1.0f, false, kEnableScreenShotKey);
    });
}

void SNSManager::enableScreenShot() {
    screenshotEnabled_ = true;
}

void SNSManager::saveScreenShot(std::function<void(const std::string&)> onSaved) {
    discard(kScreenshotFile);
    // A capture that failed still opens the popup, which then shows no picture.
    rill::utils::captureScreen(
        [onSaved = std::move(onSaved)](bool /*saved*/, const std::string& path) { onSaved(path); }, kScreenshotFile);
}

void SNSManager::flashScreen() {
    // During a transition the flash goes on the scene that comes in: on the transition it would be taken away with it
    // before its end, and the notice never posted.
    run(place(currentScene(), rill::LayerColor::create(Color4B(palette::kWhite)), {}), rill::FadeOut::create(0.5f),
        rill::RemoveSelf::create(), call([] { bramfin::post(notif::kSavedScreenShot); }));
}

void SNSManager::renderToShareFile(Sprite* picture, std::function<void(const std::string&)> onSaved) {
    using rill::RenderTexture;
    const RefPtr<Sprite> alive(picture);
    discard(kShareFile);
    const Size size = picture ? picture->getContentSize() : Size::ZERO;
    auto* canvas = picture ? RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                   rill::PixelFormat::RGBA8888)
                           : nullptr;
    // A picture that could not be made, or is too large to render, is still answered: with no file.
    if (!canvas)
        return onSaved("");

    // A new canvas starts transparent.
    picture->setPosition(size.center());
    canvas->begin();
    picture->visit();
    canvas->end();
    canvas->saveToFile(kShareFile, true, [onSaved](RenderTexture*, const std::string& path) {
        // This is called in the middle of rendering, which is no time to build an alert.
        scheduler()->performOnMainThread([=] { onSaved(path); });
    });
}

void SNSManager::post(SNSType type, const std::string& words, Sprite* picture) {
    renderToShareFile(picture, [this, type, words](const std::string& path) { postImageFile(type, words, path); });
}

void SNSManager::saveSprite(Sprite* picture) {
    // Here the picture is kept until its file has been saved.
    renderToShareFile(picture, [this, alive = RefPtr(picture)](const std::string& path) { saveImageFile(path); });
}

void SNSManager::postImage(Sprite* picture, const std::string& words, const std::string& /*kind*/) {
    SystemData().isCoppaModeOn() ? saveSprite(picture) : post(SNSType::ShareSheet, words, picture);
}

void SNSManager::postBramfinImage(const std::string& words, const std::string& kind) {
    postImage(BramfinShareImage::create(), words, kind);
}

void SNSManager::postRetireImage(const std::string& words, const std::string& kind) {
    postImage(router::retireShareImage(), words, kind);
}

void SNSManager::postLeagueVictoryImage(const League* league, const std::string& words, const std::string& kind) {
    postImage(router::leagueVictoryShareImage(league), words, kind);
}

void SNSManager::postImageFile(SNSType type, const std::string& words, const std::string& path) {
    // The desktop's sheet is a folder and the clipboard: it reports the share, or its failure, as "NotifSNSShare",
    // and the player is told where the picture went.
    if (const auto saved = SNSBridge::showActivitySheet(static_cast<int>(type), words, path)) {
        scheduler()->performOnMainThread([saved] {
            AlertView::create()->show(
                text("screen_shot_popup_title", "フォト"),
                whereSaved(text("sns_bridge_shared", "画像を保存して\n文章をコピーしました"), *saved));
        });
    }
}

void SNSManager::saveImageFile(const std::string& path) {
    const auto saved = SNSBridge::saveImage(path);
    AlertView::create()->show("", saved ? whereSaved(text("image_util_success", "画像を保存しました"), *saved)
                                        : text("image_util_failed", "画像の保存に失敗しました"));
}

void SNSManager::markShareStart() {
    shareStart_ = static_cast<std::int32_t>(WallClock::now());
}

void SNSManager::countShare() {
    if (SystemData().isCoppaModeOn() || shareStart_ == lastCountedStart_)
        return;
    countAchievement(achievement::kShares);
    lastCountedStart_ = shareStart_;
}

} // namespace bramfin
