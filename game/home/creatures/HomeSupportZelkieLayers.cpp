/*
 * Fills the home pond with creatures: the water layer scatters its own over separate areas, and
 * the upper layer seats or walks its own along spots read from a layout file. Both inits branch on
 * the same tutorial test; when it holds, the water stays empty and the shore gets a single fixed
 * creature. Each creature made ends in adopt, through which the manager and the layer's tap switch
 * come to know it.
 */
#include "game/home/creatures/HomeSupportZelkieLayers.h"

#include "game/base/Dice.h"
#include "game/base/LayoutFile.h"
#include "game/base/Text.h"
#include "game/data/player/TutorialStatus.h"
#include "game/home/creatures/SupportZelkieHomeObject.h"
#include "game/ui/Layout.h"

namespace bramfin {

// Reaches only the creatures adopted so far; one adopted later keeps its own setting until the
// next call.
void HomeSupportZelkieBaseLayer::setTouchEnabled(bool enabled) {
    HomeSubLayer::setTouchEnabled(enabled);
    for (SupportZelkieHomeObject* creature : creatures_)
        creature->setTapEnabled(enabled);
}

// The list holds plain pointers and owns nothing, so callers first add the creature to a parent.
void HomeSupportZelkieBaseLayer::adopt(SupportZelkieHomeObject* creature) {
    SupportZelkieManager::getInstance()->addHomeObject(creature);
    creatures_.push_back(creature);
}

bool HomeSupportZelkieWaterLayer::init() {
    // The layer is made whole even while the tutorial is due, when it stays empty.
    if (!Layer::init())
        return false;
    if (!TutorialStatus::canShowSupportZelkies()) {
        // The areas begin at x 50, 400 and 750, and the last ends at 1100.
        createAreas({50, 300}, {350, 500});
        placeInAreas(SupportZelkieManager::getInstance()->getWaterPlacement());
    }
    return true;
}

void HomeSupportZelkieBaseLayer::createAreas(Vec2 origin, Size size) {
    for (Layer* area : areas_)
        area->removeFromParent();
    areas_.clear();
    for (const float column : {0.f, 1.f, 2.f}) {
        Layer* area = place(this, Layer::create(), origin + Vec2(column * size.width, 0));
        area->setContentSize(size);
        areas_.push_back(area);
    }
}

// The draws come in a fixed order, area, the creature's own, position and turn, so that a seed gives one pond.
void HomeSupportZelkieBaseLayer::placeInAreas(const std::vector<SupportZelkie*>& records) {
    // A copy to draw from, so that areas_ stays complete.
    std::vector<Layer*> freeAreas = areas_;
    for (const SupportZelkie* record : records) {
        if (freeAreas.empty())
            break;
        Layer* area = dice::take(freeAreas);
        auto* creature = SupportZelkieHomeObject::create(record->getTypeId());
        // The area has been drawn by now, so it stays empty when its creature cannot be made.
        if (!creature)
            continue;
        const Size size = area->getContentSize();
        // Relative to the area, which becomes the creature's parent.
        creature->setPosition(Vec2{dice::between(0.f, size.width), dice::between(0.f, size.height)});
        creature->setFlipped(dice::coinToss());
        area->addChild(creature);
        creature->setMoveArea(size);
        creature->startIdle();
        adopt(creature);
    }
}

bool HomeSupportZelkieUpperLayer::init() {
    // The layer is made whole before the tutorial's creature is put on it.
    if (!Layer::init())
        return false;
    if (TutorialStatus::canShowSupportZelkies()) {
        addTutorialCreature();
        return true;
    }

    constexpr std::size_t kArrangements = 3;
    // The index runs from 0 to 2, the file names from 1 to 3.
    const auto arrangement =
        LayoutFile::load(format("json/home/home_zelkie_position_%d.json", dice::index(kArrangements, 1000) + 1));

    // All are drawn and made first, and then each is turned and set going, in that order.
    std::vector<SupportZelkieHomeObject*> placed;
    std::vector<SupportZelkie*> sitters = SupportZelkieManager::getInstance()->getPlacementGroupA();
    for (const LayoutFile& seat : arrangement["pos_l"].elements()) {
        if (sitters.empty())
            break;
        if (auto* creature = SupportZelkieHomeObject::create(dice::take(sitters)->getTypeId())) {
            creature->setPosition(seat.point());
            // A sitter's only spot is its seat.
            creature->setSpots({seat.point()});
            placed.push_back(creature);
        }
    }

    std::vector<SupportZelkie*> walkers = SupportZelkieManager::getInstance()->getShorePlacement();
    for (const LayoutFile& beat : arrangement["pos_s"].elements()) {
        std::vector<Vec2> spots;
        for (const LayoutFile& spot : beat.elements())
            spots.push_back(spot.point());
        // Both tests come before the draw, so a walk without spots uses up no walker.
        if (walkers.empty())
            break;
        if (spots.empty()) // A walk with nowhere to stand is left out.
            continue;
        if (auto* creature = SupportZelkieHomeObject::create(dice::take(walkers)->getTypeId())) {
            // The starting spot has to be read before the next line moves the list away.
            creature->setPosition(spots[dice::index(spots.size())]);
            creature->setSpots(std::move(spots));
            placed.push_back(creature);
        }
    }

    for (SupportZelkieHomeObject* creature : placed) {
        creature->setFlipped(dice::coinToss());
        // Whoever stands lower is nearer.
        const int z = 100'000 / std::max(1, static_cast<int>(creature->getPositionY()));
        creature->startIdle();
        creature->setAnchorPoint(anchor::kBottom);
        addChild(creature, z);
        adopt(creature);
    }
    return true;
}

// Unlike the others, this creature is not set idling: it loops one animation at a fixed place.
void HomeSupportZelkieUpperLayer::addTutorialCreature() {
    constexpr int kZapling = 1;
    if (auto* creature = SupportZelkieHomeObject::create(kZapling)) {
        creature->setPosition(1016, 1246);
        creature->playAnimation("wait", true);
        creature->setFlipped(true);
        creature->setIdleEnabled(false);
        addChild(creature);
        adopt(creature);
    }
}

} // namespace bramfin
