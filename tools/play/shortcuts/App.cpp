/*
 * Adds scenes and popups from the start and settings of the app to the tables that scripts call by
 * name. A scene's function returns the new scene for its caller to show, while a popup's function
 * opens it directly.
 */
#include "game/app/age/AgeCheckPopup.h"
#include "game/app/start/SelectLanguagePopup.h"
#include "game/app/start/SplashScenes.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/Router.h"
#include "game/ui/popups/AlertView.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

// Shows the answer as an alert, so a script can look for "Allowed" or "Refused" on the screen.
void askGuardian(Command&) {
    router::askGuardianConsent([](bool allowed) { AlertView::create()->show("", allowed ? "Allowed" : "Refused"); });
}

const Scenes scenes{
    {"splash", [](Command&) { return SplashScene::createScene(); }},
    {"caution", [](Command&) { return CautionSplashScene::createScene(); }},
    {"start", [](Command&) { return router::startScene(); }},
};

const Popups popups{
    {"settings", [](Command&) { router::openSettings(); }},
    {"language", [](Command&) { SelectLanguagePopup::create()->open(); }},
    {"age", [](Command&) { AgeCheckPopup::create()->open(); }},
    {"guardian", askGuardian},
    {"page", [](Command& args) { router::openWebPage(WebAddress::of(args.word())); }},
};

} // namespace
} // namespace bramfin::play
