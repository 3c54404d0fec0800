#include "game/data/career/EventRules.h"
#include "game/data/story/RandomEventManager.h"
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

/// Counts and records the event, as whatever leads to it would.
rill::Scene* startRandomEvent(Command& args) {
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(args.integerOr(1));
    if (!event)
        throw Failure("there is no such event");
    const NextStep step = career::goToEvent(event, args.integerOr(RandomEventManager::kOwnBackground));
    return router::randomEventScene(step.eventId, step.backgroundId, event->getCount() == 1);
}

const Scenes scenes{
    {"opening", [](Command&) { return router::tutorialStartScene(); }},
    {"first_win_story", [](Command&) { return router::tutorialFinishStoryScene(); }},
    {"level_max_story", [](Command&) { return router::tutorialLevelMaxScene(); }},
    {"special_shop_story", [](Command&) { return router::tutorialSpecialShopDescStory(); }},
    {"evolution", [](Command&) { return router::evolutionScene(); }},
    {"unlock_story", [](Command& args) { return router::unlockEventScene(args.integerOr(1), false); }},
    {"retirement_talk", [](Command& args) { return router::retirementTalkScene(args.integerOr(1), false); }},
    {"event", startRandomEvent},
};

} // namespace
} // namespace bramfin::play
