#include "game/data/fish/RetireBramfinData.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/home/decor/DecoScene.h"
#include "game/home/menu/StoryGoalPopup.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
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

/// Scrolls the pond to a creature.
void findCreature(Player&, Command& args) {
    auto* creature = dynamic_cast<Node*>(SupportZelkieManager::getInstance()->findHomeObject(args.integerOr(1)));
    for (Node* above = creature; above; above = above->getParent()) {
        if (auto* pond = dynamic_cast<HomeUniteScrollLayer*>(above)) {
            const Vec2 middle = creature->convertToWorldSpace(creature->getContentSize().center());
            return pond->setContentOffset(pond->clampOffset(pond->getContentOffset() + kScreenCenter - middle));
        }
    }
    throw Failure("that creature is not at the pond");
}

const Scenes scenes{{"decorate", [](Command&) { return DecoScene::createScene(); }}};

const Popups popups{
    {"story-goal", [](Command&) { StoryGoalPopup::create()->open(); }},
    {"creature-rank", openRankUp},
};

const Commands commands{
    {"findcreature", findCreature},
    {"addretiredfish", [](Player&, Command&) { RetireBramfinData().insertCurrentBramfin(); }},
};

} // namespace
} // namespace bramfin::play
