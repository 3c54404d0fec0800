/*
 * Leads a new player through sign-up as a chain of callbacks, each step opening the next when it
 * succeeds. checkCountryCode() is both the start and the point to which connection, server and
 * country-saving errors return; a country already stored lets it pass straight to the language.
 * The terms have retries of their own, which do not go back that far. finish() records the
 * agreement and hands over to StartScene.
 */
#include "game/app/start/SignUpScene.h"

#include "game/app/start/SelectLanguagePopup.h"
#include "game/app/start/StartScene.h"
#include "game/app/web/TermsLayer.h"
#include "game/base/Text.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "game/services/web/BannerManager.h"
#include "game/services/web/IPAddressChecker.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

bool SignUpScene::init() {
    if (!BaseScene::init())
        return false;
    place(this, sprite("images/splash_bg.png"), visible_.visibleCenter);
    return true;
}

// The chain starts here and not in init(), so its popups do not open while the scene is still
// fading in.
void SignUpScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    checkCountryCode();
}

void SignUpScene::checkCountryCode() {
    if (!NetworkUtil::isReachable())
        return showConnectionError();
    if (!SystemData().getCountry().empty())
        return showSelectLanguagePopup();

    HudLayer::show();
    scheduleOnce([this](float) { askForCountry(); }, static_cast<float>(attemptCount_ ^ attemptMask_), "check_again");
    // Raised after the wait was worked out, and only when a question is really scheduled: a try
    // without a connection does not lengthen later waits. With a count of 10 the wait is 10 ^ 1 =
    // 11 seconds.
    ++attemptCount_;
}

void SignUpScene::askForCountry() {
    constexpr std::string_view kNoCountryCode = "E8000";
    // self holds a reference to the scene until the reply has been handled, however late it comes.
    IPAddressChecker::getInstance()->checkCountry([=, self = RefPtr(this)](bool ok, const std::string& country) {
        // Hidden ahead of both branches, since each of them ends in a popup that the player must
        // answer.
        HudLayer::hide();
        ok ? self->storeCountry(country) : self->showServerError(kNoCountryCode);
    });
}

void SignUpScene::storeCountry(const std::string& country) {
    // A country without its flag would never be asked for again, and neither would the player's age.
    Transaction transaction;
    SystemData system;
    system.setCountry(country);
    // finish() reads this flag to decide on analytics, and StartScene::checkAge() to decide
    // whether to ask for the age.
    system.setIsCoppaCountry(IPAddressChecker::isCoppaCountry(country) ? 1 : 0);
    // After a failed commit the error popup leads back to checkCountryCode(), which asks again as
    // long as no country is stored.
    transaction.commit() ? showSelectLanguagePopup() : showServerError(APIUtils::kSaveFailedCode);
}

void SignUpScene::showConnectionError() {
    AlertView::create()->showWithCallback(
        text("connection_error_title", "通信エラー"),
        text("register_error",
             "ユーザー登録に\nインターネット通信が必要です。\n通信状況を確認して、\n再度お試しください"),
        [this] { checkCountryCode(); });
}

void SignUpScene::showServerError(std::string_view errorCode) {
    APIUtils::showErrorMessage(text("connection_error_title", "通信エラー"), errorCode, [this] { checkCountryCode(); });
}

void SignUpScene::showSelectLanguagePopup() {
    SelectLanguagePopup::create()->open([this] { checkTermsUpdated(); });
    // Fetched while the player is still choosing. A banner that arrives after StartScene has
    // opened reaches it through kBannerDataDidFetch.
    BannerManager::getInstance()->fetchAll();
    AnalyticsUtils::trackEvent("tutorial", "start");
}

void SignUpScene::checkTermsUpdated() {
    // The second callback repeats this step alone, so the player does not have to pick the
    // language again.
    whenTermsVersionIsKnown(
        this, [this] { showTerms(); }, [this] { checkTermsUpdated(); });
}

void SignUpScene::showTerms() {
    terms_ = TermsLayer::showOn(this, 0, [this] { finish(); });
}

// Runs again from the top if the player has to agree a second time, so what is done ahead of the
// commit must bear repeating.
void SignUpScene::finish() {
    if (!SystemData().isCoppaCountry()) {
        AnalyticsUtils::allowAndStart();
        FirebaseBridge::enableAnalytics();
    }
    // The terms version and the tutorial step belong together, so one transaction spans both
    // writes.
    Transaction transaction;
    VersionManager::getInstance()->saveTermsVersion();
    TutorialStatus::setStatus(TutorialStep::SignedUp);
    // Terms that were not recorded as agreed would be asked for at every start, so the player agrees again.
    if (!transaction.commit()) {
        return APIUtils::showError(APIUtils::kSaveFailedCode, [this] {
            // The old layer goes before showTerms() overwrites the pointer to it; otherwise it
            // would stay beneath the new one.
            terms_->removeFromParent();
            showTerms();
        });
    }
    fadeToScene(StartScene::createScene(), 0.6f);
}

} // namespace bramfin
