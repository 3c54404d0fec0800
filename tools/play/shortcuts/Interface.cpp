/*
 * Opens popups and overlays by name, so that one can be looked at without playing up to it. An
 * entry reads its arguments from left to right, looks up those that are text keys, then builds the
 * popup and shows it. Some popups open themselves, while others have to be put on the popup or
 * fullscreen layer by the entry. Where a null popup is checked for, it ends in a Failure.
 */
#include "game/base/Text.h"
#include "game/ui/effects/SupportZelkieGetCutin.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CandyConfirmPopup.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/popups/IkesuBonusUpPopup.h"
#include "game/ui/popups/NamePopup.h"
#include "game/ui/popups/SoundSettingPopup.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

void openHelp(Command& args) {
    // No default stands in for the type here, unlike the numbers read with integerOr.
    auto* popup = TutorialPopup::create(static_cast<TutorialPopupType>(args.integer()));
    if (!popup)
        throw Failure("there is no help of that type");
    popup->open();
}

/// `popup picture-notice TITLE MESSAGE PICTURE [FIRST SECOND]`, with text keys for the texts.
void showPictureNotice(Command& args) {
    const std::string title = text(args.word(), "");
    const std::string message = text(args.word(), "");
    const std::string picture = args.word();
    // A notice with nothing after its picture gets the plain form. Anything more means that the
    // texts of both buttons have to follow.
    if (args.atEnd())
        return CommonImagePopup::create(title, message, picture)->open();
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated. With both words read inside the call, the second button could get
    // the first one's text.
    const std::string first = text(args.word(), "");
    CommonImagePopup::createWithTwoButtons(title, message, picture, first, text(args.word(), ""), {})->open();
}

/// `popup question TITLE MESSAGE FIRST SECOND`, with text keys, on the larger frame.
void askQuestion(Command& args) {
    std::string words[4];
    // The loop takes the four texts in the order typed, which four reads inside one argument list
    // would not guarantee.
    for (std::string& word : words)
        word = text(args.word(), "");
    CommonPopup::create()->showWithButtons(words[0], words[1], words[2], words[3], {});
}

/// `popup reward KIND [ID [COUNT]]`: dia, candy, creature, decoration or item, under a prize's title.
void showReward(Command& args) {
    const std::string kind = args.word();
    const int id = args.integerOr(1);
    // Only an item uses the count. "reward item 2" passes 2 as the id and 3 as the count, while
    // "reward dia 50" passes 50 as its one number.
    const int count = args.integerOr(3);
    const std::string title = text("map_reward_layer_title", "");
    // A kind outside this list gives null, which the check below turns into a failure.
    CommonBonusPopup* popup = kind == "dia"          ? CommonBonusPopup::createForDia(title, id)
                              : kind == "candy"      ? CommonBonusPopup::createForCandy(title, id)
                              : kind == "creature"   ? CommonBonusPopup::createForSupportZelkie(title, id)
                              : kind == "decoration" ? CommonBonusPopup::createForDeco(title, id)
                              : kind == "item"       ? CommonBonusPopup::createForItem(title, id, count)
                                                     : nullptr;
    if (!popup)
        throw Failure("there is no reward of that kind");
    addToPopupLayer(popup)->show();
}

void welcomeCreature(Command& args) {
    auto* cutin = SupportZelkieGetCutin::create(args.integerOr(1));
    addToFullscreenLayer(cutin);
    cutin->startAnimation({});
}

// Numbers read with integerOr may be left out, so "candy-confirm" alone uses 30 and "pond-spirit"
// alone uses 10. Without a code, "error" shows E1001.
const Popups popups{
    {"help", openHelp},
    {"new-creature", welcomeCreature},
    {"error", [](Command& args) { APIUtils::showError(args.atEnd() ? "E1001" : args.word()); }},
    {"candy-confirm", [](Command& args) { addToPopupLayer(CandyConfirmPopup::create(args.integerOr(30)))->show({}); }},
    {"picture-notice", showPictureNotice},
    {"question", askQuestion},
    {"coin-reward", // [AMOUNT [TITLE]], the title as a text key
     [](Command& args) {
         // Taken before the title, since it comes first on the line. "coin-reward 500" shows 500
         // under the literal title "Reward", whereas a typed title is looked up as a key.
         const int amount = args.integerOr(100);
         addToPopupLayer(CommonBonusPopup::createForCoin(args.atEnd() ? "Reward" : text(args.word(), ""), amount))
             ->show();
     }},
    {"reward", showReward},
    {"busy", [](Command&) { HudLayer::show(); }},
    {"nickname",
     [](Command&) {
         auto* popup = NamePopup::create();
         popup->showWithCallback({});
         addToPopupLayer(popup);
     }},
    {"photo",
     [](Command&) {
         SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getScreenshotText(), "screen_shot");
     }},
    {"pond-spirit", [](Command& args) { IkesuBonusUpPopup::create(args.integerOr(10))->open(); }},
    {"power-gain", [](Command& args) { VPGetPopup::createWithValues(args.integerOr(100))->open(); }},
    {"share-fish",
     [](Command&) {
         SNSManager::getInstance()->postBramfinImage(ShareTextManager::getInstance()->getGeneralText(), "new_pattern");
     }},
    {"sound", [](Command&) { SoundSettingPopup::create()->open(); }},
};

} // namespace
} // namespace bramfin::play
