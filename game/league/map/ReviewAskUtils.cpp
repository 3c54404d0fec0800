/*
 * Runs the mayor's talk: the answer to his question leads to one of two follow-up alerts, and the
 * caller's callback is handed along to whichever comes last. shouldShowReviewAsk() only reads the
 * saved flag and showReviewAskPopup() sets it, so the check has to come before the popup.
 */
#include "game/league/map/ReviewAskUtils.h"

#include "game/base/Text.h"
#include "game/data/fish/B.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"

namespace bramfin {

namespace {

constexpr int kAskAtMatchId = 11;

/// Asks the store to open the page on its review tab.
constexpr std::string_view kReviewQuery = "ls=1&mt=8";

} // namespace

void ReviewAskUtils::showReviewAskPopupPositive(const Callback& onFinished) {
    AlertView::create()->showWithButtons(
        text("review_popup_2_title", "ほっほ！"),
        text("review_popup_2_body",
             "それはよかった！\nよければおぬし、レビューに\nこの町のよいところ\n書いてくれんかの！"),
        text("review_popup_2_no", "やめとく"), text("review_popup_2_yes", "おっけー！"),
        [onFinished](AlertView::Button pressed) {
            // Second is the yes. Both answers go on to the callback below, so the caller continues
            // either way.
            if (pressed == AlertView::Button::Second)
                BrowserUtils::open(WebAddress::getStorePageUrl(kReviewQuery));
            callIfSet(onFinished);
        });
}

void ReviewAskUtils::showReviewAskPopupNegative(const Callback& onFinished) {
    AlertView::create()->showWithCallback(
        text("review_popup_3_title", "町長の反省"),
        text("review_popup_3_body",
             "そうか…\nなかなか正直に言うの…！\nもっと良い町になるよう\nわしもがんばらんといかんの！"),
        onFinished);
}

// The match id is compared for equality, so with the flag unset 11 gives true, while 10 and 12
// give false.
bool ReviewAskUtils::shouldShowReviewAsk() {
    return SystemData().getReviewAsk() != 1 && B::getInstance()->getCompetitionId() == kAskAtMatchId;
}

void ReviewAskUtils::showReviewAskPopup(const Callback& onFinished) {
    // Set before the alert appears, so leaving the game with the question open still counts as
    // asked.
    SystemData().setReviewAsk(1);
    AlertView::create()->showWithButtons(
        text("review_popup_1_title", "楽しくやっとるかの？"),
        text("review_popup_1_body", "もう町にはなれたかの？\n毎日楽しくやっとるかの？"),
        text("review_popup_1_no", "いいえ"), text("review_popup_1_yes", "楽しい！"),
        [onFinished](AlertView::Button pressed) {
            if (pressed == AlertView::Button::Second)
                showReviewAskPopupPositive(onFinished);
            else
                showReviewAskPopupNegative(onFinished);
        });
}

} // namespace bramfin
