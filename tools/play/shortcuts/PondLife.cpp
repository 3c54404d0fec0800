#include "game/data/fish/RetireBramfinData.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/home/decor/DecoScene.h"
#include "game/home/menu/StoryGoalPopup.h"
#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

void openRankUp(Command& args) {
    const SupportZelkie* creature = SupportZelkieManager::getInstance()->getSupportZelkie(args.integerOr(1));
    if (!creature)
        throw Failure("there is no such creature");
    SupportZelkieShopLevelupPopup::create(creature)->showWithCallback({});
}

const Scenes scenes{{"decorate", [](Command&) { return DecoScene::createScene(); }}};

const Popups popups{
    {"story-goal", [](Command&) { StoryGoalPopup::create()->open(); }},
    {"creature-rank", openRankUp},
};

const Commands commands{
    {"addretiredfish", [](Player&, Command&) { RetireBramfinData().insertCurrentBramfin(); }},
};

} // namespace
} // namespace bramfin::play
