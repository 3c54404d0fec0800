/// The commands that reach behind the screen, to put the game into a state.

#include "engine/events/ScopedListener.h"
#include "game/base/Notifications.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/Reload.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/SystemData.h"
#include "game/data/system/TimeData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/SupportIdManager.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"
#include "tools/play/Conditions.h"
#include "tools/play/Player.h"
#include "tools/play/Shortcuts.h"

#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace bramfin::play {
namespace {

void show(Player& player, rill::Scene* scene) {
    // Checked before the running scene is replaced, so a failed shortcut leaves the screen as it
    // was.
    if (!scene)
        throw Failure("the scene cannot be made");
    replaceScene(scene);
    player.step(2);
}

// Called while the transaction of `newGame` is open, so it must not be taken for a step that
// commits by itself.
void signUp() {
    SystemData system;
    system.setCountry("GB");
    system.setIsCoppaCountry(0);
    system.setReviewAsk(1);
    system.setPushPermissionStatus(SystemData::kPushGranted);
    E::getInstance()->setLocalNotifDidAdk(1);
    VersionManager::getInstance()->saveTermsVersion();
}

void passTutorials() {
    constexpr int kLastUnlockFlag = 40;
    TutorialStatus::setStatus(TutorialStep::Finished);
    // The bound is inclusive: ids 0 to 40, which makes 41 calls. A new flag above 40 needs the
    // constant raised.
    for (int id = 0; id <= kLastUnlockFlag; ++id)
        TutorialStatus::setUnlockTutorialDone(id, false);

    // Whatever comes with time starts to count now, instead of being overdue.
    for (const auto key : {TimeData::kFoodIncreasedTime, TimeData::kLastHomeTreasureTime,
                           TimeData::kHomeRandomEventBaseTime, TimeData::kLastTidewispFeverTime})
        TimeData().setTime(WallClock::now(), key);
}

void renderFish(Player& player) {
    constexpr int kGrowthStages = 3;
    int finished = 0;
    // Listens before the work is started, or a notification sent during `createAllTextures` would
    // be missed. The listener refers to `finished` on the stack and ends with this function.
    const rill::ScopedListener counter(notif::kPatternCreateFinish, [&](rill::EventCustom*) { ++finished; });
    PatternManager::getInstance()->createAllTextures();
    // Waits for exactly three notifications, one for each growth stage.
    player.waitUntil([&] { return finished == kGrowthStages; });
}

void newGame(Player& player, Command& command) {
    // Only a save that is still at the new player's step is accepted, so progress is not
    // overwritten.
    if (TutorialStatus::getStatus() != TutorialStep::NewPlayer)
        throw Failure("this save has been played");
    show(player, makeScene<BaseScene>());

    // Opened after the scene is shown and committed before the support id and the textures are
    // asked for; those two follow only if the commit succeeds.
    Transaction transaction;
    signUp();
    passTutorials();
    B* fish = B::getInstance();
    // Both arguments may be left out: `newgame "Bob" 3` saves that name and pattern 3, while a
    // bare `newgame` gives "Pickle" and 1.
    fish->saveName(command.nextIsText() ? command.word() : "Pickle");
    fish->setPatternId(command.integerOr(1));
    fish->updateAfterFishingFlag(false);
    if (!transaction.commit())
        throw Failure("the save refuses that");
    SupportIdManager::getInstance()->registerAndFetchSupportId();
    renderFish(player);
}

void setLanguage(Player&, Command& command) {
    const auto languages = LanguageUtils::getLanguages();
    // Matched by analytics code. A language that is listed but not shipped is refused just like an
    // unknown one.
    const auto found = std::ranges::find(languages, command.word(), &LanguageInfo::analyticsCode);
    if (found == languages.end() || !LanguageUtils::isShipped(found->language))
        throw Failure("the game does not have that language");
    // Stored first, so that the reload after it finds the new choice.
    SystemData().setLanguageType(found->language);
    LanguageUtils::reloadMasterData();
}

void awaitScreen(Player& player) {
    player.waitOutTransition();
    // Asked after the wait, because the game can quit while the transition runs.
    if (player.hasQuit())
        throw Failure("the game has quit");
}

void openScene(Player& player, Command& command) {
    awaitScreen(player);
    // The name is read first, and the function found takes its own arguments from the same
    // command. An unknown name throws a failure that lists the known ones.
    show(player, Scenes::find(command.word())(command));
}

void openPopup(Player& player, Command& command) {
    awaitScreen(player);
    // The popup's function returns nothing to check, so the wait after it gives the popup time to
    // open.
    Popups::find(command.word())(command);
    player.wait(0.5f);
}

void set(Player&, Command& command) {
    // Takes the table and key off the command, so it has to be built before the value is parsed.
    const SavedValue saved(command);
    saved.write(parseValue(command));
    // The story goals hold whether every step is granted, as they stood at the last load, and the bag the items
    // owned as they stood at the last change of a count.
    UnlockManager::getInstance()->loadData();
    ConsumableItemManager::getInstance()->rebuildOwnedItems();
}

void remember(Player&, Command& command) {
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed.
    const std::string name = command.word();
    // The parsed reading is a function; calling it here stores the value of this moment, not one
    // looked up later.
    rememberValue(name, parseReading(command)());
}

bool parseSwitch(Command& command) {
    if (command.accept("on"))
        return true;
    command.require("off");
    return false;
}

/// The services go away by the game's looking for them where nothing listens.
void switchServices(Player&, Command& command) {
    // Set once, at the first call and before the setting is changed, so `on` restores the first
    // address even after `off` was given twice.
    static const std::string address = Settings::current().serverUrl;
    Settings::current().serverUrl = parseSwitch(command) ? address : "http://127.0.0.1:1";
}

/// A full disk: from now on no file may be written at all, and a write fails as it would there.
void switchDisk(Player&, Command& command) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // By default this signal ends the process; ignored, it lets the write return an error that the
    // game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool full = command.accept("full");
    if (!full)
        command.require("free");
    // Only the soft limit moves. The hard one stays, so the soft limit can be raised back to it
    // without privileges.
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The constructor puts these rows into a map shared by all tables of this type, so nothing has to
// refer to the object afterwards. The map does not replace on insert: a name given twice keeps the
// function that came first.
const Commands commands{
    {"newgame", newGame},
    {"disk", switchDisk},
    {"renderfish", [](Player& player, Command&) { renderFish(player); }},
    {"language", setLanguage},
    {"scene", openScene},
    {"popup", openPopup},
    {"get", [](Player&, Command& command) { std::cout << SavedValue::toText(parseReading(command)()) << '\n'; }},
    {"set", set},
    {"remember", remember},
    {"post", [](Player&, Command& command) { post(command.word()); }},
    {"network", [](Player&, Command& command) { NetworkUtil::overrideReachable(parseSwitch(command)); }},
    {"services", switchServices},
    {"notifications", [](Player&, Command& command) { notificationTray().available = parseSwitch(command); }},
};

// Gives scripts a bare base scene, the same kind that `newgame` shows.
const Scenes scenes{{"blank", [](Command&) { return makeScene<BaseScene>(); }}};

} // namespace
} // namespace bramfin::play
