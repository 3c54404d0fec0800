/*
 * Runs the friends' ranking and the popup through which a player joins it. RankingPopup moves from
 * Sending to Fetching and back to Idle: it posts the player's score, asks for all scores once that
 * has been answered, then fills the table. RankingLoginPopup gathers login, read permission and
 * publish permission in turn, and opens a RankingPopup at the end. Both are driven by
 * notifications, so step_, phase_ and isClosed() decide whether an answer still matters.
 */
#include "game/notes/ranking/RankingPopups.h"

#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/notes/ranking/RankingCell.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/social/SocialClient.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/SupportIdGate.h"
#include "game/ui/town/TownDetailSceneBase.h"
#include "server/protocol/ErrorCodes.h"

#include <algorithm>

namespace bramfin {
namespace {

using rill::extension::TableView;

constexpr Size kViewSize{592, 574};
constexpr Size kCellSize{592, 74};

std::string describeService() {
    const std::string host = SocialClient::getRemoteHost();
    if (host.empty())
        return text("ranking_popup_service_local", "接続先: このコンピューターの\nBramfinサービス");
    return replaceTag(text("ranking_popup_service_remote", "接続先: [[host]] の\nBramfinサービス"), "host", host);
}

} // namespace

// Builds the frame that both popups share, and returns the window so that each can add its own
// content in the window's coordinates.
Node* RankingPopupBase::addRankingWindow() {
    Node* window = addWindow({602, 808}, skin::kPopup, getVisibleArea().visibleCenter);
    place(window, bodyLabel(text("ranking_popup_title", "友達ランキング"), 32), {301, 770});
    place(window, bodyLabel(text("ranking_popup_desc", "ともだちとヴィムパワーを競おう！"), 26), {298, 692});
    Sprite* bar = place(window, sprite("images/menu_ranking_headline.png"), {301, 625});
    place(bar, bodyLabel(text("ranking_popup_headline", "ヴィムパワーランキング"), 24), {27, 20}, anchor::kLeft);
    place(window, closeButton(), {301, -64});
    return window;
}

bool RankingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    tableView_ = place(addRankingWindow(), TableView::create(this, kViewSize), {5, 21});
    // Puts index 0, the first place, at the top. The offsets computed in onDataReady() count on
    // this order.
    tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);

    // The others' scores are worth seeing even if the player's own could not be posted.
    listen(this, notif::kFBSendScoreWithStatus, [this] {
        // Only a popup that is waiting for this answer may act on it. A repeated notification, or
        // one that comes after close(), finds another step and is ignored.
        if (step_ != Step::Sending)
            return;
        step_ = Step::Fetching;
        FBManager::fetchScores();
    });
    listen(this, notif::kFBFetchScoresSuccess, [this](rill::EventCustom* event) {
        if (step_ == Step::Fetching)
            onDataReady(*static_cast<const FBManager::Scores*>(event->getUserData()));
    });
    listen(this, notif::kFBFetchScoresFailed, [this] {
        if (step_ == Step::Fetching)
            showError();
    });
    return true;
}

void RankingPopup::close() {
    // Closing during a request must also take down the loader, and the return to Idle makes later
    // answers be ignored.
    endLoading();
    PopupBaseLayer::close();
}

void RankingPopup::startLoading() {
    if (isClosed())
        return;
    // The callback's RefPtr keeps the popup alive until the error is dismissed, which then closes
    // it.
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError([popup = RefPtr(this)] { popup->close(); });
    // Set before the score is sent, so that even an immediate answer finds the step it belongs to.
    step_ = Step::Sending;
    post(notif::kShowHudRankingLoader);
    FBManager::sendScore(B::getInstance()->getHighScore());
}

void RankingPopup::endLoading() {
    // The exchange makes the loader be hidden once for each time it was shown: a close() after the
    // scores have arrived finds Idle and posts nothing.
    if (std::exchange(step_, Step::Idle) != Step::Idle)
        post(notif::kHideHudRankingLoader);
}

void RankingPopup::onDataReady(const FBManager::Scores& scores) {
    endLoading();
    // Copied, because the table asks for its rows later, whenever it scrolls, and reads them from
    // here.
    scores_ = scores;
    tableView_->reloadData();

    // The player's own id is compared as text, so each row's number is turned into a string first.
    const auto own =
        std::ranges::find(scores_, FBManager::getMyFbid(), [](auto& row) { return std::to_string(row.fbid); });
    if (own == scores_.end())
        return;
    // Scrolls the player's own line to the middle, within the ends of the list. With 20 scores
    // atTop is 574 - 74 * 20 = -906, and the tenth line is centred at 287 - 74 * 10.5 = -490. The
    // first line would need -1156 and is held at -906, and the last would need 250 and is held at
    // 0. With 3 scores atTop is 352, and the outer max() lets it win, so a short list stays at the
    // top.
    const float atTop = kViewSize.height - kCellSize.height * static_cast<float>(scores_.size());
    const float centred = kViewSize.height / 2 - kCellSize.height * (static_cast<float>(scores_.end() - own) - 0.5f);
    tableView_->setContentOffset({0, std::max(atTop, std::min(0.0f, centred))});
}

void RankingPopup::showError() {
    // The loader goes before the error is shown, and the popup closes once the error is dismissed.
    endLoading();
    APIUtils::showError(error::kNoRanking, [popup = RefPtr(this)] { popup->close(); });
}

Size RankingPopup::cellSizeForTable(TableView*) {
    return kCellSize;
}

rill::extension::TableViewCell* RankingPopup::tableCellAtIndex(TableView* table, int index) {
    auto* cell = reusedCell<RankingCell>(table);
    cell->initCell(scores_.at(index), index, kCellSize);
    return cell;
}

bool RankingLoginPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addRankingWindow();
    // The friends are those of the game's own services, not of an outside network: the texts say what joining
    // shows to whom, and a line below the notice names the machine that the services run on, which takes the room
    // that the mark and the notice give up.
    const std::string notice =
        text("ranking_popup_need_login_desc", "ランキングに参加すると トロップの\n名前と記録が みんなに見えます");
    place(window, sprite("images/menu_ranking_icon_fb.png"), {301, 490});
    place(window, bodyLabel(notice, 28), {302, 328});
    // The name of a services machine elsewhere may be of any length.
    place(window, fit(bodyLabel(describeService(), 22), {540, 80}), {302, 205});

    // Joining needs the support id that the services know the player by.
    const auto join = [this] {
        // If the support id is not obtained, the button is reset so that it can be pressed again.
        // loginButton_ is read only when a callback runs, by which time it has been set below.
        requireSupportId(
            this, [this] { startLogin(); }, [this] { loginButton_->resetActivated(); });
    };
    loginButton_ = place(window,
                         greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize,
                                              text("ranking_popup_login", "参加する"), 32, {248, 49}, join),
                         {301, 93});

    // The three successes share one handler, which tells them apart by phase_ and by the
    // permissions actually held.
    for (const char* event :
         {notif::kFBLoginSuccess, notif::kFBRequestReadPermissionSuccess, notif::kFBRequestWritePermissionSuccess})
        listen(this, event, [this] { afterLogin(); });
    for (const char* event :
         {notif::kFBLoginFailed, notif::kFBRequestReadPermissionFailed, notif::kFBRequestWritePermissionFailed})
        listen(this, event, [this] { showPermissionError(); });
    return true;
}

void RankingLoginPopup::startLogin() {
    // Begins at the first thing that is missing, so a player who is logged in already is asked
    // only for the permissions. Phase::Read covers both the login and the friend permission, and
    // is set before the request so that the answer finds it.
    if (!FBManager::isLoggedIn()) {
        phase_ = Phase::Read;
        FBManager::login();
    } else if (!FBManager::hasReadPermissions()) {
        phase_ = Phase::Read;
        FBManager::requestFriendPermission();
    } else if (!FBManager::hasPublishPermission()) {
        phase_ = Phase::Publish;
        FBManager::requestWritePermission();
    }
}

void RankingLoginPopup::afterLogin() {
    if (isClosed())
        return;
    if (phase_ == Phase::Read) {
        // A success notification alone is not enough: a login can succeed without the read
        // permission, and that ends in the error message.
        if (!FBManager::hasReadPermissions())
            return showPermissionError();
        phase_ = Phase::Publish;
        return FBManager::requestWritePermission();
    }
    if (!FBManager::hasPublishPermission())
        return showPermissionError();
    // Reached only with both permissions held. The RefPtr keeps this popup alive until the message
    // is dismissed, when the ranking takes its place.
    AlertView::create()->showWithCallback(text("ranking_login_popup_login_success_title", "接続"),
                                          text("ranking_login_popup_login_success_body", "ランキングと\n接続しました"),
                                          [popup = RefPtr(this)] {
                                              popup->close();
                                              RankingPopup::create()->open();
                                          });
}

void RankingLoginPopup::showPermissionError() {
    if (isClosed())
        return;
    // The popup stays open after a failure, and the reset button lets the player try again.
    loginButton_->resetActivated();
    AlertView::create()->show(text("ranking_popup_permission_error_title", "エラー"),
                              text("ranking_popup_permission_error_body", "ランキングに\n参加できませんでした"));
}

} // namespace bramfin
