/*
 * Composes the opponent's textures for the current match, and starts or skips that match.
 * Composing ends with an event, so the commands use the player to wait until it has come. One
 * command compares the texture files from before and after a fresh composition, while those that
 * enter a match compose first and enter afterwards. The match scene goes straight to the router
 * and composes nothing here.
 */
#include "engine/events/EventCustom.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/FileUtils.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/league/match/MatchEntry.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Router.h"
#include "tools/play/Player.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

/// Does what the way to the league's map would.
void renderOpponent(Player& player) {
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (!match)
        throw Failure("there is no current match");
    bool finished = false;
    // Listens before the textures are asked for, so that an event sent during that very call is
    // not missed. The listener refers to the local flag, and both last until the wait is over.
    const rill::ScopedListener listener(notif::kPatternCreateFinish, [&](rill::EventCustom*) { finished = true; });
    PatternManager::getInstance()->createEnemyTextures(match->getEnemyPatternId(), match->getEnemyGrowthType(),
                                                       match->getOpponentGender());
    player.waitUntil([&] { return finished; });
}

// Reads the contents and not just the file names, in the order the manager lists them, so that two
// readings can be compared as whole vectors.
std::vector<std::string> readOpponentTextures() {
    std::vector<std::string> textures;
    for (const std::string& file : PatternManager::getInstance()->getTextureFiles(PatternSlot::Enemy))
        textures.push_back(rill::FileUtils::getInstance()->getStringFromFile(file));
    return textures;
}

/// Fails unless the opponent's textures are just what composing them afresh gives.
void expectOpponent(Player& player, Command&) {
    // Has to be read before composing, which may replace these files.
    const std::vector<std::string> found = readOpponentTextures();
    renderOpponent(player);
    if (found != readOpponentTextures())
        throw Failure("the textures are another fish's");
}

void enter(Player& player, bool (*way)()) {
    renderOpponent(player);
    if (!way())
        throw Failure("the match was refused");
    player.step();
}

rill::Scene* cheeredMatch(Command& args) {
    // The supporter is the first number typed, so it is read before the call that reads the
    // second.
    const int supporterId = args.integerOr(0);
    return router::competitionScene(supporterId, args.integerOr(0));
}

const Commands commands{
    {"renderopponent", [](Player& player, Command&) { renderOpponent(player); }},
    {"expectopponent", expectOpponent},
    {"startmatch", [](Player& player, Command&) { enter(player, startMatch); }},
    {"skipmatch", [](Player& player, Command&) { enter(player, skipMatch); }},
};

const Scenes scenes{{"match", cheeredMatch}};

} // namespace
} // namespace bramfin::play
