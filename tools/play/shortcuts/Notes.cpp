/*
 * Opens the note scenes and two lists, and wins the current league from the command line. The
 * scenes and lists take no arguments, while the command changes the league that the manager holds
 * as current.
 */
#include "game/data/league/LeagueManager.h"
#include "game/notes/book/NoteBramfinStatusScene.h"
#include "game/notes/book/NotePatternScene.h"
#include "game/notes/book/NoteTableScenes.h"
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

const Scenes scenes{
    {"note-leagues", [](Command&) { return NoteLeagueScene::createScene(); }},
    {"note-patterns", [](Command&) { return NotePatternScene::createScene(); }},
    {"note-events", [](Command&) { return NoteEventScene::createScene(); }},
    {"note-status", [](Command&) { return NoteBramfinStatusScene::createScene(); }},
};

const Popups popups{
    {"pattern-list", [](Command&) { router::openFishingPatternList(); }},
    {"ranking", [](Command&) { router::openRanking(); }},
};

void winLeague(Player&, Command& args) {
    LeagueManager* leagues = LeagueManager::getInstance();
    // The order matters: the record belongs to the league that is still current, and the short
    // circuit lets the league advance only once that record is saved.
    if (!leagues->getCurrentLeague()->saveVictoryRecord(args.integerOr(0)) || !leagues->advanceLeague())
        throw Failure("the victory could not be saved");
}

const Commands commands{{"champion", winLeague}};

} // namespace
} // namespace bramfin::play
