/*
 * Turns failed calls, failed saves, unopened pages and a lost connection into alerts. Most get a
 * new alert, but save failures share one through a static notice, which collects the callbacks of
 * those that arrive while it is open. `showError` goes through `showErrorMessage`, which passes
 * the save code on to that shared alert.
 */
#include "game/ui/popups/ErrorPopups.h"

#include "engine/core/RefPtr.h"
#include "engine/director/Application.h"
#include "game/ui/popups/AlertView.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

constexpr const char* kCheckConnection = "通信状態を確認して、\n少し時間をおいてから\nお試しください。";

// No answer means there is no code worth quoting, so the connection advice stands alone. Other
// codes are put into the text as the support number.
std::string describe(std::string_view errorCode) {
    if (errorCode == error::kNoAnswer)
        return text("connection_timeout_error", kCheckConnection);
    return format(text("common_error_message", "エラーが発生しました。\n通信状態を確認して、\n少し時間をおいてから\n"
                                               "お試しください。\nサポート番号: %s"),
                  errorCode);
}

/// The save's alert while it is open, with what waits for it to close.
struct SaveFailureNotice {
    RefPtr<AlertView> alert;
    std::vector<std::function<void()>> onClose;

    // An alert without a parent never reached a screen, as happens during a transition. It counts
    // as not open, so the next failure makes a new one.
    bool isOpen() const { return alert && alert->getParent() && !alert->isClosed(); }
};

SaveFailureNotice& saveFailureNotice() {
    static SaveFailureNotice notice;
    return notice;
}

} // namespace

void APIUtils::showErrorMessage(std::string_view title, std::string_view errorCode, std::function<void()> onClose) {
    // It is the disk, not the connection; and one alert says so, whoever else notices.
    if (errorCode == kSaveFailedCode)
        return showSaveFailure(std::move(onClose));
    AlertView::create()->showWithCallback(title, describe(errorCode), std::move(onClose));
}

void APIUtils::showSaveFailure(std::function<void()> onClose) {
    SaveFailureNotice& notice = saveFailureNotice();
    if (!notice.isOpen())
        notice = {AlertView::create(), {}};
    if (onClose)
        notice.onClose.push_back(std::move(onClose));
    // A parent here means that the alert was already open, and the callback just added is enough.
    // One made above has none yet and goes on to be shown.
    if (notice.alert->getParent())
        return;
    notice.alert->showWithCallback(
        text("common_error_title", "エラー"),
        format(
            text(
                "save_failed_message",
                "データを保存できませんでした。\nディスクの空き容量を確保してから\n続けてください。\nサポート番号: %s"),
            kSaveFailedCode),
        [] {
            // The list is emptied before it is walked, so a callback that reports another failed
            // save adds to a new list and not to the one in use.
            for (const auto& waiting : std::exchange(saveFailureNotice().onClose, {}))
                waiting();
        });
}

void APIUtils::showError(std::string_view errorCode, std::function<void()> onClose) {
    showErrorMessage(text("common_error_title", "エラー"), errorCode, std::move(onClose));
}

void BrowserUtils::showCannotOpen(std::string_view url) {
    AlertView::create()->show(
        text("common_error_title", "エラー"),
        format(text("open_url_failed_message",
                    "ページを開けませんでした。\nブラウザが見つかりません。\nこちらのアドレスから開けます\n%s"),
               url));
}

void BrowserUtils::open(const std::string& url) {
    // Having no application to ask is treated like a page that fails to open: the player gets the
    // address.
    if (rill::Application* application = rill::Application::getInstance(); !application || !application->openURL(url))
        showCannotOpen(url);
}

void ConnectionUtils::showConnectionError(std::function<void()> retry) {
    AlertView::create()->showWithCallback(text("common_error_title", "エラー"),
                                          text("connection_disabled_error", kCheckConnection), std::move(retry));
}

} // namespace bramfin
