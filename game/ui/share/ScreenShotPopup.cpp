#include "game/ui/share/ScreenShotPopup.h"

#include "game/data/system/SystemData.h"
#include "game/ui/share/SNSManager.h"

namespace bramfin {

namespace {

constexpr float kLargestPhoto = 454;

MenuItemFile* photoButton(std::string_view caption, const OnTap& onTap) {
    MenuItemFile* button = captioned(MenuItemFile::create("images/home_photo_btn.png", onTap),
                                     outlinedLabel(caption, 26, {141, 73, 15}, 4, palette::kCream));
    return repeatable(captionAt(button, button->getContentSize().center()));
}

} // namespace

bool ScreenShotPopup::init(const std::string& path, const std::string& words) {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {kScreenCenter.x, 579});
    place(window, fit(bodyLabel(text("screen_shot_popup_title", "フォト"), 34), 520), {301, 769});
    place(window, fit(bodyLabel(text("screen_shot_popup_desc", "みんなにシェアしよう！"), 28), 550), {301, 694});
    place(window, sprite("images/home_photo_base.png"), {300, 403});
    if (Sprite* photo = path.empty() ? nullptr : Sprite::create(path)) {
        const Size size = photo->getContentSize();
        place(window, photo, {300, 402})->setScale(std::min(1.0f, kLargestPhoto / std::max(size.width, size.height)));
    }
    place(window, closeButton(), {301, -58});

    SNSManager* sharing = SNSManager::getInstance();
    const bool child = SystemData().isCoppaModeOn();
    place(window, photoButton(text("screen_shot_popup_save", "保存する"), [=] { sharing->saveImageFile(path); }),
          {child ? 301.0f : 434.0f, 85});
    if (child)
        return true;
    sharing->markShareStart();
    place(window, photoButton(text("sns_share_l", "シェアする"), [=] { sharing->postImageFile(words, path); }),
          {169, 85});
    return true;
}

} // namespace bramfin
