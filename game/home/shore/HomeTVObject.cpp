/*
 * Shows the television as the stored news address and status demand, and asks before opening the
 * page. A tap plays an animation, then ask() marks the news as seen and shows the popup, whose
 * answer comes back through a callback. That callback opens the page if wanted and refreshes the
 * television. busy_ is held from the tap until the answer, so further taps start nothing
 * meanwhile.
 */
#include "game/home/shore/HomeTVObject.h"

#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/home/menu/Fittings.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/web/BannerManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/popups/ErrorPopups.h"

namespace bramfin {

bool HomeTVPopup::init() {
    if (!PopupBaseLayer::init())
        return false;

    Node* window = addWindow({572, 756});
    place(window, bodyLabel(text("home_tv_title", "テレビ"), 32), {286, 718});
    place(window, sprite("images/home_television_img.png"), {286, 532});
    place(window, bodyLabel(text("home_tv_body_1", "なにか情報が流れているようだ！\nみてみる？"), 28), {286, 339});
    const std::string notice =
        text("home_tv_body_2", "※外部サイトに移動します\n本アプリと異なる\nプライバシーポリシーが適用されます");
    place(window, bodyLabel(notice, 18, {181, 137, 99}), {282, 226});

    // Both buttons end in answer(), as the back key does, so closing and reporting stay in one
    // place.
    const auto answerButton = [this](std::string_view caption, float fontSize, bool watches) {
        auto* button = MenuItemFile::createScale9(skin::kSquareButton, {238, 98}, [this, watches] { answer(watches); });
        Label* words = outlinedLabel(caption, fontSize, palette::kGreenOutline);
        place(button, LabelUtil::addOutlineBehind(words), {119, 51});
        return button;
    };
    place(window, withCancelSound(answerButton(text("home_tv_cancel", "キャンセル"), 28, false)), {158, 90});
    place(window, answerButton(text("home_tv_ok", "みる"), 32, true), {414, 91});
    return true;
}

void HomeTVPopup::show(std::function<void(bool)> answer) {
    answerCallback_ = std::move(answer);
    open();
}

void HomeTVPopup::answer(bool watches) {
    // Keeps the popup alive to the end of the function, because answerCallback_ is still needed
    // after close().
    const RefPtr alive = this;
    close();
    // The member is emptied before the call, so a second answer finds no callback and reports
    // nothing.
    if (auto callback = std::exchange(answerCallback_, {}))
        callback(watches);
}

bool HomeTVObject::init() {
    if (!loadAnimation("animations/actors/home_tv.flb"))
        return false;
    loadCharacterJson("json/swf/television.json");
    refresh();
    return true;
}

void HomeTVObject::refresh() {
    const SystemData system;
    // The mark is cleared before the early return, so that none is left over from an earlier
    // refresh.
    showNewsMark(this, {122, 113}, false);
    if (system.getTvUrl().empty())
        return setVisible(false);
    // Status 1 means new; ask() writes 0, after which a refresh picks "wait" and no mark.
    const bool isNew = system.getTvStatus() == 1;
    playAnimation(isNew ? "wait2" : "wait", true);
    if (isNew)
        showNewsMark(this, {122, 113}, true);
}

void HomeTVObject::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // A television that is not there, for want of news, is not tapped either: there would be nothing to watch.
    if (isTouched() && isTouchEnabled() && isVisible() && !busy_) {
        busy_ = true;
        SoundManager::playSelectSE();
        playAnimation("tap", [this] { ask(); });
    }
    ActorBase::onTouchEnded(touch, event);
}

void HomeTVObject::ask() {
    // Written before the popup is answered, so news that is declined also stops being new.
    SystemData().setTvStatus(0);
    playAnimation("wait2", true);
    HomeTVPopup::create()->show([this](bool watches) {
        busy_ = false;
        // The page is tried only after a yes, and the error is shown only if opening it fails.
        if (const std::string page = SystemData().getTvUrl(); watches && !BannerManager::openUrl(page))
            BrowserUtils::showCannotOpen(page);
        refresh();
    });
}

} // namespace bramfin
