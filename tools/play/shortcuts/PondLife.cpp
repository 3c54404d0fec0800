/*
 * Opens the decorating scene and the pond's popups, keeps the current fish as a retired one, and
 * scrolls the pond to a creature or a treasure. Both searches hand what they found to one
 * function, which climbs from it to the scroll layer around it. The treasure is sought in the
 * running scene, so the pond has to be showing first.
 */
#include "engine/director/Director.h"
#include "game/data/fish/RetireBramfinData.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/home/decor/DecoScene.h"
#include "game/home/menu/StoryGoalPopup.h"
#include "game/home/pond/HomeUniteScrollLayer.h"
#include "game/home/visitors/HomeTreasureObject.h"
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

/// Scrolls the pond so that a thing on it is in the middle of the screen.
void scrollPondTo(Node* thing, const std::string& failure) {
    // A null thing skips the loop and reaches the throw, as does a thing with no scroll layer
    // above it. The finders can therefore pass their result on unchecked.
    for (Node* above = thing; above; above = above->getParent()) {
        if (auto* pond = dynamic_cast<HomeUniteScrollLayer*>(above)) {
            const Vec2 middle = thing->convertToWorldSpace(thing->getContentSize().center());
            // Shifts the pond by the gap between the two points: a thing at x 900 with the
            // screen's centre at 480 lowers the offset by 420. Clamping may stop a thing near the
            // edge short of the middle.
            return pond->setContentOffset(pond->clampOffset(pond->getContentOffset() + kScreenCenter - middle));
        }
    }
    throw Failure(failure);
}

template <class T>
T* findInside(Node* node) {
    // Searches depth first, the node itself before its children, so the first match in child order
    // wins. The node must not be null.
    if (auto* found = dynamic_cast<T*>(node))
        return found;
    for (Node* child : node->getChildren())
        if (T* found = findInside<T>(child))
            return found;
    return nullptr;
}

void findCreature(Player&, Command& args) {
    auto* creature = dynamic_cast<Node*>(SupportZelkieManager::getInstance()->findHomeObject(args.integerOr(1)));
    scrollPondTo(creature, "that creature is not at the pond");
}

/// A treasure lies where the view is not, on either side.
void findTreasure(Player&, Command&) {
    scrollPondTo(findInside<HomeTreasureObject>(rill::Director::getInstance()->getRunningScene()),
                 "there is no treasure at the pond");
}

const Scenes scenes{{"decorate", [](Command&) { return DecoScene::createScene(); }}};

const Popups popups{
    {"story-goal", [](Command&) { StoryGoalPopup::create()->open(); }},
    {"creature-rank", openRankUp},
};

const Commands commands{
    {"findcreature", findCreature},
    {"findtreasure", findTreasure},
    {"addretiredfish", [](Player&, Command&) { RetireBramfinData().insertCurrentBramfin(); }},
};

} // namespace
} // namespace bramfin::play
