#include "game/account/support/SupportIdPopup.h"

#include "game/account/AccountLayout.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NativeUtils.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/SupportIdGate.h"

namespace bramfin {
namespace {

MenuItemFile* copyButton(const OnTap& onTap) {
    constexpr Color3B kOutline{141, 73, 15};
    auto* caption = outlinedLabel(text("support_id_popup_copy", "コピー"), 23, kOutline, 4, palette::kCream);
    auto* button = MenuItemFile::create("images/home_menu_support_btn_copy.png", onTap);
    return repeatable(captionAt(captioned(button, caption), {79, 24}));
}

void openSupportPage() {
    BrowserUtils::open(WebAddress::getSupportPageUrl());
}

} // namespace

bool SupportIdPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string question = text("support_id_popup_desc", "サイトに移動します\nよろしいですか？");
    const std::string version =
        format(text("support_app_version", "（アプリバージョン: %s）"), NativeUtils::getAppVersionShort());
    Node* window = addWindow({572, 658});
    place(window, fit(bodyLabel(text("support_id_popup_title", "サポート"), 32), 500), {286, 620});
    place(window, fit(bodyLabel(question, 30), 520), {289, 493});
    place(window, fit(bodyLabel(version, 26), 520), {286, 386});

    place(window, sprite("images/home_menu_support_id.png"), {286, 255});
    place(window, fit(bodyLabel(text("support_id_popup_your_id", "あなたのサポートID"), 24), 290), {191, 304});
    supportIdLabel_ = place(window, bodyLabel("", 28), {286, 236});
    refreshSupportId();
    place(window, copyButton([this] { copySupportId(); }), {440, 305});

    place(window, account::answerButton(text("common_cancel", "キャンセル"), [this] { close(); }), {158, 88});
    place(window, account::answerButton(text("common_yes", "はい"), openSupportPage), {414, 88});
    return true;
}

void SupportIdPopup::didShownAlert() {
    const auto refresh = [this] { refreshSupportId(); };
    requireSupportId(this, refresh, [this] { close(); });
}

void SupportIdPopup::refreshSupportId() {
    supportId_ = SystemData().getSupportId();
    if (!supportId_.empty())
        supportIdLabel_->setString(account::inGroupsOfFour(supportId_));
}

void SupportIdPopup::copySupportId() const {
    NativeUtils::copyToClipboard(supportId_);
    AlertView::create()->show(text("support_id_popup_copy_title", "サポートID"),
                              text("support_id_popup_copy_body", "クリップボードにコピーしました"));
}

} // namespace bramfin
