/*
 * Gives the rest of the game its way to the start scene, settings, web pages, terms and guardian
 * question without their headers.
 */
#include "game/app/age/DiaShopAgeConfirmPopup.h"
#include "game/app/settings/SettingPopup.h"
#include "game/app/start/StartScene.h"
#include "game/app/web/TermsLayer.h"
#include "game/app/web/WebviewBaseScene.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/Router.h"

namespace bramfin::router {

rill::Scene* startScene() {
    return StartScene::createScene();
}

void openSettings(std::function<void()> onClosed) {
    // If no popup could be made, onClosed is not called either.
    if (SettingPopup* settings = SettingPopup::create())
        settings->open(std::move(onClosed));
}

void openWebPage(std::string_view address) {
    WebviewBaseScene::push(address);
}

rill::Node* showTerms(rill::Node* screen, int z, std::function<void()> onAgreed) {
    return TermsLayer::showOn(screen, z, [onAgreed = std::move(onAgreed)] {
        // The accepted version is saved before the caller's callback runs, so whatever that starts
        // already finds it stored.
        VersionManager::getInstance()->saveTermsVersion();
        callIfSet(onAgreed);
    });
}

void askGuardianConsent(std::function<void(bool)> answer) {
    DiaShopAgeConfirmPopup::create()->showWithCallback(std::move(answer));
}

} // namespace bramfin::router
