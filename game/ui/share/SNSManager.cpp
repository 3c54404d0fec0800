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

void report(const std::optional<SNSBridge::SavedPicture>& saved, const std::string& success,
            const std::string& failure) {
    if (saved)
        AlertView::create()->show(text("screen_shot_popup_title", "フォト"),
                                  format("%s\n\n%s\n%s", success, saved->folder, saved->fileName));
    else
        AlertView::create()->show(text("sns_bridge_error_title", "エラー"), failure);
}

} // namespace

SNSManager* SNSManager::getInstance() {
    static SNSManager instance;
    return &instance;
}

void SNSManager::postScreenShot(const std::string& words) {
    if (!std::exchange(screenshotEnabled_, false))
        return;
    SoundManager::playCameraSE();
    saveScreenShot([this, words](const std::string& path) {
        flashScreen();
        ScreenShotPopup::create(path, words)->open();
        screenshotEnabled_ = true;
    });
}

void SNSManager::saveScreenShot(std::function<void(const std::string&)> onSaved) {
    discard(kScreenshotFile);
    rill::utils::captureScreen(
        [onSaved = std::move(onSaved)](bool saved, const std::string& path) { onSaved(saved ? path : ""); },
        kScreenshotFile);
}

void SNSManager::flashScreen() {
    run(place(currentScene(), rill::LayerColor::create(Color4B(palette::kWhite)), {}), rill::FadeOut::create(0.5f),
        call([] { post(notif::kSavedScreenShot); }), rill::RemoveSelf::create());
}

void SNSManager::postImage(Sprite* picture, const std::string& words) {
    using rill::RenderTexture;
    discard(kShareFile);
    const auto deliver = [this, words](const std::string& path) {
        SystemData().isCoppaModeOn() ? saveImageFile(path) : postImageFile(words, path);
    };
    const Size size = picture ? picture->getContentSize() : Size::ZERO;
    auto* canvas = picture ? RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                   rill::PixelFormat::RGBA8888, RenderTexture::kDepth24Stencil8)
                           : nullptr;
    if (!canvas)
        return deliver("");

    picture->setPosition(size.center());
    canvas->beginWithClear(0, 0, 0, 0, 1, 0);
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
    if (saved)
        countShare();
    post(saved ? notif::kSNSShareSuccess : notif::kSNSShareFailed);
    report(saved, text("sns_bridge_shared", "画像を保存して\n文章をコピーしました"),
           text("sns_bridge_error_body", "エラーが発生しました"));
}

void SNSManager::saveImageFile(const std::string& path) {
    report(SNSBridge::saveImage(path), text("image_util_success", "画像を保存しました"),
           text("image_util_failed", "画像の保存に失敗しました"));
}

void SNSManager::countShare() {
    if (!SystemData().isCoppaModeOn() && std::exchange(shareUncounted_, false))
        countAchievement(achievement::kShares);
}

} // namespace bramfin
