/*
 * Shows a captured picture in a popup and hands its file to SNSManager to be shared or saved. The
 * path and words given to init are kept as members, because the taps that use them come later. A
 * tap on either button starts its work and also a short timer. Both that timer and the two share
 * outcome events lead to enableButtons, which makes the buttons answer taps again.
 */
#include "game/ui/share/ScreenShotPopup.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "game/data/system/SystemData.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/share/SNSManager.h"

namespace bramfin {

namespace {

// The most that a photo's longer side may measure in the popup. A photo of 640 x 1136 is scaled by
// 454 / 1136, about 0.4, and comes out at about 256 x 454.
constexpr float kLargestPhoto = 454;

MenuItemFile* photoButton(std::string_view caption, const OnTap& onTap) {
    auto* button = MenuItemFile::create("images/home_photo_btn.png", onTap);
    Label* label = outlinedLabel(caption, 26, {141, 73, 15}, 4, palette::kCream);
    place(button, LabelUtil::addOutlineBehind(label), button->getContentSize().center());
    return button;
}

} // namespace

ScreenShotPopup::ScreenShotPopup()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPoint_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool ScreenShotPopup::init(const std::string& path, const std::string& words, const std::string& /*kind*/) {
    if (!PopupBaseLayer::init())
        return false;
    path_ = path;
    words_ = words;
    Node* window = addWindow({602, 808}, skin::kPopup, {centerPoint_.x, 579});
    const float middle = window->getContentSize().width / 2;
    place(window, bodyLabel(text("screen_shot_popup_title", "フォト"), 34), {middle, 769});
    place(window, bodyLabel(text("screen_shot_popup_desc", "みんなにシェアしよう！"), 28), {middle, 694});
    place(window, sprite("images/home_photo_base.png"), {300, 403});
    // With no path, or a file that gives no sprite, the popup still opens, with its frame left
    // empty.
    if (Sprite* photo = path.empty() ? nullptr : Sprite::create(path)) {
        const Size size = photo->getContentSize();
        // The cap of 1 keeps a small photo at its own size: 300 x 400 would otherwise grow by 454
        // / 400.
        place(window, photo, {300, 402})->setScale(std::min(1.0f, kLargestPhoto / std::max(size.width, size.height)));
    }
    place(window, closeButton(), {middle, -58});

    const std::string saveCaption = text("screen_shot_popup_save", "保存する");
    // In this mode shareButton_ stays null, which enableButtons allows for.
    if (SystemData().isCoppaModeOn()) {
        saveButton_ = place(window, photoButton(saveCaption, [this] { save(); }), {middle, 85});
    } else {
        SNSManager::getInstance()->markShareStart();
        shareButton_ = place(window, photoButton(text("sns_share_l", "シェアする"), [this] { share(); }), {169, 85});
        saveButton_ = place(window, photoButton(saveCaption, [this] { save(); }), {434, 85});
    }

    for (const char* outcome : {notif::kSNSShareSuccess, notif::kSNSShareFailed})
        listeners_.emplace_back(outcome, [this](rill::EventCustom*) { enableButtons(); });
    return true;
}

void ScreenShotPopup::share() {
    SNSManager::getInstance()->postImageFile(SNSType::ShareSheet, words_,
                                             rill::FileUtils::getInstance()->fullPathForFilename(path_, 1));
    scheduleEnableButton();
}

void ScreenShotPopup::save() {
    SNSManager::getInstance()->saveImageFile(rill::FileUtils::getInstance()->fullPathForFilename(path_, 1));
    scheduleEnableButton();
}

// No save outcome is listened for here, so without this timer a save would leave its button
// waiting for a share event.
void ScreenShotPopup::scheduleEnableButton() {
    scheduleOnce([this](float) { enableButtons(); }, 0.1f, "scheduleEnableButton");
}

void ScreenShotPopup::enableButtons() {
    for (MyMenuItem* button : {shareButton_, saveButton_}) {
        if (button)
            button->resetActivated();
    }
}

void ScreenShotPopup::didShownAlert() {
    // The callback is taken out of the member before it runs, so it cannot run twice, and one that
    // it sets itself is kept.
    if (auto onShown = std::exchange(onShown_, nullptr))
        onShown();
}

} // namespace bramfin
