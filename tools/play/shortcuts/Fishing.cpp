/*
 * Lets a typed word open the scenes around fishing and retirement. Most entries only ask the
 * router or a scene class for a new scene. The retirement entry first changes the career through
 * the career rules, and chooses its scene only once they have accepted.
 */
#include "game/data/career/GenerationRules.h"
#include "game/fishing/result/FishingResultScene.h"
#include "game/fishing/retirement/GenerationChangeScene.h"
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

/// Ends the career in the given way, as whatever leads to that would.
rill::Scene* endCareer(Command& args) {
    const auto type = static_cast<RetirementType>(args.integerOr(1));
    // Evolution has a rule of its own that takes no type, while every other value goes to
    // beginRetirement. The rule runs before a scene is made, so a refusal opens none.
    if (!(type == RetirementType::Evolution ? career::evolveFish() : career::beginRetirement(type)))
        throw Failure("the save refuses that");
    return type == RetirementType::ByPlayer ? router::retirementTalkScene(static_cast<int>(type), false)
                                            : router::retirementScene();
}

const Scenes scenes{
    {"retirement", endCareer},
    {"first_fishing", [](Command&) { return router::tutorialFishingScene(); }},
    {"fishing", [](Command& args) { return router::fishingScene(args.integerOr(0), false); }},
    {"fishing_fight", [](Command& args) { return router::fishingLoadingScene(args.integerOr(1), 1); }},
    {"fishing_result", [](Command&) { return FishingResultScene::createScene(); }},
    {"generation_change", [](Command&) { return GenerationChangeScene::createScene(); }},
};

const Popups popups{{"new_pattern", [](Command&) { router::openNewPatternPopup({}); }}};

} // namespace
} // namespace bramfin::play
