#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/IkesuBonusUpPopup.h"
#include "game/ui/popups/NamePopup.h"
#include "game/ui/popups/SoundSettingPopup.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

void openHelp(Command& args) {
    auto* popup = TutorialPopup::create(static_cast<TutorialPopupType>(args.integer()));
    if (!popup)
        throw Failure("there is no help of that type");
    popup->open();
}

void welcomeCreature(Command& args) {
    auto* cutin = SupportZelkieGetCutin::create(args.integerOr(1));
    addToFullscreenLayer(cutin);
    cutin->startAnimation({});
}

const Popups popups{
    {"help", openHelp},
    {"new-creature", welcomeCreature},
    {"coin-reward", [](Command& args) { CommonBonusPopup::createForCoin("Reward", args.integerOr(100))->show(); }},
    {"nickname", [](Command&) { NamePopup::create()->showWithCallback({}); }},
    {"photo", [](Command&) { SNSManager::getInstance()->postScreenShot(ShareTextManager::getScreenshotText()); }},
    {"pond-spirit", [](Command& args) { IkesuBonusUpPopup::create(args.integerOr(10))->open(); }},
    {"power-gain", [](Command& args) { VPGetPopup::createWithValues(args.integerOr(100))->open(); }},
    {"share-fish", [](Command&) { SNSManager::getInstance()->postBramfinImage(ShareTextManager::getGeneralText()); }},
    {"sound", [](Command&) { SoundSettingPopup::create()->open(); }},
};

} // namespace
} // namespace bramfin::play
