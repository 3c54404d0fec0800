#include "game/base/RandManager.h"
#include "game/data/career/EventRules.h"
#include "game/data/master/Draws.h"
#include "game/data/story/RandomEventManager.h"
#include "game/story/TalkBaseScene.h"
#include "game/story/TalkStage.h"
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

/// `luck good|bad`: the next draw of a chance between 10 and 90 percent comes out that way.
void setLuck(Player&, Command& args) {
    const bool good = args.accept("good");
    if (!good)
        args.require("bad");
    std::uint32_t seed = 0;
    do
        RandManager::getInstance()->seed(++seed);
    while (drawChance(good ? 10 : 90) != good);
    RandManager::getInstance()->seed(seed);
}

/// Carries out a talk's directions at once, and makes sure that whoever speaks is there to do so.
void rehearseTalk(TalkManager& story, int talkId, TalkStage* stage) {
    if (!story.start(talkId))
        throw Failure("talk " + std::to_string(talkId) + " is missing");
    for (; const TalkData* line = story.getCurrentTalkData(); story.advance()) {
        for (const StageBeat& beat : line->beats)
            stage->perform(beat);
        if (stage->getMistakeCount() > 0 || (!line->speaker.empty() && !stage->getFigure(line->speaker)))
            throw Failure("talk " + std::to_string(talkId) + " goes wrong at \"" + line->text + "\"");
    }
}

/// `rehearse FILE TALK...`: each of the talks on a stage of its own.
void rehearse(Player&, Command& args) {
    TalkManager story;
    story.load(args.word());
    while (!args.atEnd())
        rehearseTalk(story, args.integer(), TalkStage::create(TalkBaseScene::kPositionFile));
}

/// `rehearseevents`: every way in which every random event that has a scene can go.
void rehearseEvents(Player&, Command&) {
    TalkManager story;
    story.load("random_event_story.json");
    for (const RandomEvent* event : RandomEventManager::getInstance()->getAllEventList()) {
        const int id = event->getId();
        if (id == RandomEvent::kFever || id == RandomEvent::kHeronAtHome || id == RandomEvent::kWrongCatch)
            continue;
        for (int end = 1; end <= (event->hasChoice() ? 3 : 1); ++end) {
            TalkStage* stage = TalkStage::create(TalkBaseScene::kPositionFile);
            rehearseTalk(story, id * 10, stage);
            rehearseTalk(story, id * 10 + end, stage);
        }
    }
}

const Commands commands{{"luck", setLuck}, {"rehearse", rehearse}, {"rehearseevents", rehearseEvents}};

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
