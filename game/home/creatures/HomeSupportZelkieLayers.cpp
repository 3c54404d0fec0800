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
    if (!TutorialStatus::canShowSupportZelkies())
        placeInAreas(SupportZelkieManager::getInstance()->getWaterPlacement(), createAreas({50, 300}, {350, 500}));
    return true;
}

std::vector<Node*> HomeSupportZelkieWaterLayer::createAreas(Vec2 origin, Size size) {
    std::vector<Node*> areas;
    for (const float column : {0.f, 1.f, 2.f})
        areas.emplace_back(place(this, Node::create(), origin + Vec2(column * size.width, 0)))->setContentSize(size);
    return areas;
}

void HomeSupportZelkieWaterLayer::placeInAreas(const std::vector<SupportZelkie*>& records,
                                               std::vector<Node*> freeAreas) {
    for (const SupportZelkie* record : records) {
        if (freeAreas.empty())
            break;
        Node* area = dice::take(freeAreas);
        const Size size = area->getContentSize();
        const Vec2 start{dice::between(0.f, size.width), dice::between(0.f, size.height)};
        if (auto* creature = addCreature(record->getTypeId(), area, start)) {
            creature->setMoveArea(size);
            creature->startIdle();
        }
    }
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
