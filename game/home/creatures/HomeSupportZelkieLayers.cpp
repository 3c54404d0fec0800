#include "game/home/creatures/HomeSupportZelkieLayers.h"

#include "game/base/Dice.h"
#include "game/base/LayoutFile.h"
#include "game/base/Text.h"
#include "game/data/player/TutorialStatus.h"
#include "game/home/creatures/SupportZelkieHomeObject.h"
#include "game/ui/Layout.h"

namespace bramfin {

void HomeSupportZelkieBaseLayer::setTouchEnabled(bool enabled) {
    HomeSubLayer::setTouchEnabled(enabled);
    for (SupportZelkieHomeObject* creature : creatures_)
        creature->setTapEnabled(enabled);
}

SupportZelkieHomeObject* HomeSupportZelkieBaseLayer::addCreature(int typeId, Node* parent, Vec2 position, int z) {
    auto* creature = SupportZelkieHomeObject::create(typeId);
    if (!creature)
        return nullptr;
    SupportZelkieManager::getInstance()->addHomeObject(typeId, creature);
    return creatures_.emplace_back(place(parent, creature, position, z));
}

bool HomeSupportZelkieWaterLayer::init() {
    if (!Layer::init())
        return false;
    if (TutorialStatus::canShowSupportZelkies())
        return true;

    constexpr Size kArea{350, 500};
    std::vector<Vec2> freeAreas{{50, 300}, {50 + kArea.width, 300}, {50 + 2 * kArea.width, 300}};
    for (const SupportZelkie* record : SupportZelkieManager::getInstance()->getWaterPlacement()) {
        if (freeAreas.empty())
            break;
        Node* area = place(this, Node::create(), dice::take(freeAreas));
        const Vec2 start{dice::between(0.f, kArea.width), dice::between(0.f, kArea.height)};
        if (auto* creature = addCreature(record->getTypeId(), area, start)) {
            creature->setMoveArea(kArea);
            creature->startIdle();
        }
    }
    return true;
}

bool HomeSupportZelkieUpperLayer::init() {
    if (!Layer::init())
        return false;
    if (TutorialStatus::canShowSupportZelkies()) {
        addTutorialCreature();
        return true;
    }

    constexpr std::size_t kArrangements = 3;
    const auto arrangement =
        LayoutFile::load(format("json/home/home_zelkie_position_%d.json", dice::index(kArrangements, 1000) + 1));

    std::vector<SupportZelkie*> sitters = SupportZelkieManager::getInstance()->getPlacementGroupA();
    for (const LayoutFile& seat : arrangement["pos_l"].elements()) {
        if (!sitters.empty())
            settle(dice::take(sitters)->getTypeId(), {seat.point()});
    }

    std::vector<SupportZelkie*> walkers = SupportZelkieManager::getInstance()->getShorePlacement();
    for (const LayoutFile& beat : arrangement["pos_s"].elements()) {
        std::vector<Vec2> spots;
        for (const LayoutFile& spot : beat.elements())
            spots.push_back(spot.point());
        if (!walkers.empty() && !spots.empty())
            settle(dice::take(walkers)->getTypeId(), std::move(spots));
    }
    return true;
}

void HomeSupportZelkieUpperLayer::addTutorialCreature() {
    constexpr int kZapling = 1;
    if (auto* creature = addCreature(kZapling, this, {1016, 1246})) {
        creature->setFlipped(true);
        creature->setIdleEnabled(false);
    }
}

void HomeSupportZelkieUpperLayer::settle(int typeId, std::vector<Vec2> spots) {
    const Vec2 start = spots[dice::index(spots.size())];
    // Whoever stands lower is nearer.
    const int z = 100'000 / std::max(1, static_cast<int>(start.y));
    if (auto* creature = addCreature(typeId, this, start, z)) {
        creature->setSpots(std::move(spots));
        creature->startIdle();
    }
}

} // namespace bramfin
