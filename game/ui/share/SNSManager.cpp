#include "game/ui/share/SNSManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/director/Utils.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/system/SystemData.h"
#include "game/platform/SNSBridge.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/ScreenShotPopup.h"
#include "game/ui/share/ShareImages.h"

namespace bramfin {

namespace {

constexpr const char* kScreenshotFile = "screenshot-tollop.png";
constexpr const char* kShareFile = "screenshot-share.png";

/// Leaves neither the file nor its texture, so that the picture before can never pass for the new one.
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

} // namespace

SNSManager* SNSManager::getInstance() {
    static SNSManager instance;
    return &instance;
}

void SNSManager::postScreenShot(const std::string& words) {
    if (!screenshotEnabled_)
        return;
    screenshotEnabled_ = false;
    SoundManager::playCameraSE();
    scheduler()->unschedule(kEnableScreenShotKey, this);
    saveScreenShot([this, words](const std::string& path) {
        flashScreen();
        ScreenShotPopup* popup = ScreenShotPopup::create(path, words);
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
    run(place(currentScene(), rill::LayerColor::create(Color4B(palette::kWhite)), {}), rill::FadeOut::create(0.5f),
        rill::RemoveSelf::create(), call([] { post(notif::kSavedScreenShot); }));
}

void SNSManager::postImage(Sprite* picture, const std::string& words) {
    using rill::RenderTexture;
    discard(kShareFile);
    const auto deliver = [this, words](const std::string& path) {
        SystemData().isCoppaModeOn() ? saveImageFile(path) : postImageFile(words, path);
    };
    const Size size = picture ? picture->getContentSize() : Size::ZERO;
    auto* canvas = picture ? RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                   rill::PixelFormat::RGBA8888)
                           : nullptr;
    if (!canvas)
        return deliver("");

    picture->setPosition(size.center());
    canvas->beginWithClear(0, 0, 0, 0);
    picture->visit();
    canvas->end();
    canvas->saveToFile(kShareFile, true, [deliver, alive = RefPtr(picture)](RenderTexture*, const std::string& path) {
        // This is called in the middle of rendering, which is no time to build an alert.
        rill::Director::getInstance()->getScheduler()->performOnMainThread([=] { deliver(path); });
    });
}

void SNSManager::postBramfinImage(const std::string& words) {
    postImage(BramfinShareImage::create(), words);
}

void SNSManager::postRetireImage(const std::string& words) {
    postImage(router::retireShareImage(), words);
}

void SNSManager::postLeagueVictoryImage(int leagueId, const std::string& words) {
    postImage(router::leagueVictoryShareImage(leagueId), words);
}

void SNSManager::postImageFile(const std::string& words, const std::string& path) {
    const auto saved = SNSBridge::showActivitySheet(words, path);
    // Counted here rather than on the event of the finished share: the count is saved, and an event is dropped
    // while the scene changes.
    if (saved)
        countShare();
    // The outcome reaches the screens at the next frame, as a share sheet's would. The desktop's sheet is a folder
    // and the clipboard, so a share that went well is reported too, with where the picture went; either outcome is
    // told in the game's own alert rather than in a window of the system's.
    scheduler()->performOnMainThread([saved] {
        post(saved ? notif::kSNSShareSuccess : notif::kSNSShareFailed);
        if (saved)
            AlertView::create()->show(
                text("screen_shot_popup_title", "フォト"),
                whereSaved(text("sns_bridge_shared", "画像を保存して\n文章をコピーしました"), *saved));
        else
            AlertView::create()->show(text("sns_bridge_error_title", "エラー"),
                                      text("sns_bridge_error_body", "エラーが発生しました"));
    });
}

void SNSManager::saveImageFile(const std::string& path) {
    const auto saved = SNSBridge::saveImage(path);
    AlertView::create()->show("", saved ? whereSaved(text("image_util_success", "画像を保存しました"), *saved)
                                        : text("image_util_failed", "画像の保存に失敗しました"));
}

void SNSManager::countShare() {
    if (SystemData().isCoppaModeOn() || shareStart_ == lastCountedStart_)
        return;
    countAchievement(achievement::kShares);
    lastCountedStart_ = shareStart_;
}

} // namespace bramfin
