/*
 * Shows the player's support ID beside the way to the support page, and gets an ID if none is
 * stored. init fills the label from the save; after the popup has appeared, didShownAlert starts a
 * registration where needed, and its outcome comes back as one of two notifications. Both hide the
 * busy indicator: success reads the stored ID again, failure tells the error and closes the popup.
 */
#include "game/account/support/SupportIdPopup.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/account/AccountLayout.h"
#include "game/base/Notifications.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NativeUtils.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/SupportIdManager.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

MenuItemFile* copyButton(const OnTap& onTap) {
    constexpr Color3B kOutline{141, 73, 15};
    auto* caption = outlinedLabel(text("support_id_popup_copy", "コピー"), 23, kOutline, 4, palette::kCream);
    auto* button = MenuItemFile::create("images/home_menu_support_btn_copy.png", onTap);
    place(button, LabelUtil::addOutlineBehind(caption), {79, 24});
    return repeatable(button);
}

void openSupportPage() {
    BrowserUtils::open(WebAddress::getSupportPageUrl());
}

} // namespace

SupportIdPopup::~SupportIdPopup() {
    auto* dispatcher = rill::Director::getInstance()->getEventDispatcher();
    // The list is empty if an ID was already stored or the network was out of reach, as
    // didShownAlert then returns before it adds a listener.
    for (rill::EventListenerCustom* listener : listeners_)
        dispatcher->removeEventListener(listener);
}

bool SupportIdPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string question = text("support_id_popup_desc", "サイトに移動します\nよろしいですか？");
    const std::string version =
        format(text("support_app_version", "（アプリバージョン: %s）"), NativeUtils::getAppVersionShort());
    Node* window = addWindow({572, 658});
    place(window, bodyLabel(text("support_id_popup_title", "サポート"), 32), {286, 620});
    place(window, bodyLabel(question, 30), {289, 493});
    place(window, bodyLabel(version, 26), {286, 386});

    place(window, sprite("images/home_menu_support_id.png"), {286, 255});
    place(window, bodyLabel(text("support_id_popup_your_id", "あなたのサポートID"), 24), {191, 304});
    supportIdLabel_ = place(window, bodyLabel("", 28), {286, 236});
    // Must follow the line that sets supportIdLabel_, because a stored ID is written straight into
    // that label.
    refreshSupportId();
    place(window, copyButton([this] { copySupportId(); }), {440, 305});

    place(window, account::answerButton(text("common_cancel", "キャンセル"), [this] { close(); }), {158, 88});
    place(window, account::answerButton(text("common_yes", "はい"), openSupportPage), {414, 88});
    return true;
}

void SupportIdPopup::didShownAlert() {
    // With an ID in the save nothing is requested: init has already put it on the label.
    if (!SystemData().getSupportId().empty())
        return;
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError([this] { close(); });

    // Serves both the failure notification and a registration that never starts. The listener
    // keeps its own copy, as this function has returned by the time a later notification arrives.
    const auto failed = [this](std::string_view errorCode) {
        HudLayer::hide();
        APIUtils::showErrorMessage(text("common_error_title", "エラー"), errorCode, [this] { close(); });
    };
    HudLayer::show();
    // Both listeners are in place before the registration starts, so that an outcome posted during
    // that very call is not missed and the indicator does not stay up.
    auto* dispatcher = rill::Director::getInstance()->getEventDispatcher();
    listeners_.push_back(dispatcher->addCustomEventListener(notif::kSupportIdDidRegistered, [this](rill::EventCustom*) {
        HudLayer::hide();
        refreshSupportId();
    }));
    listeners_.push_back(
        dispatcher->addCustomEventListener(notif::kSupportIdFailedToRegister, [failed](rill::EventCustom* event) {
            failed(rill::valueAt(payloadOf(event), "errorCode").asString());
        }));
    // Before the player has signed up no registration starts, and no outcome would come to end the wait.
    if (!SupportIdManager::getInstance()->registerAndFetchSupportId())
        failed(error::kNotSignedUp);
}

void SupportIdPopup::refreshSupportId() {
    // The member takes the plain ID and only the label gets the grouping, so an ID of 12345678
    // reads as 1234 5678.
    supportId_ = SystemData().getSupportId();
    if (!supportId_.empty())
        supportIdLabel_->setString(account::inGroupsOfFour(supportId_));
}

void SupportIdPopup::copySupportId() const {
    // Copies the member and not the label's text, so that a pasted ID carries no blanks.
    NativeUtils::copyToClipboard(supportId_);
    AlertView::create()->show(text("support_id_popup_copy_title", "サポートID"),
                              text("support_id_popup_copy_body", "クリップボードにコピーしました"));
}

} // namespace bramfin
