#include "game/data/pond/SupportZelkieManager.h"

#include "game/base/Dice.h"
#include "game/base/LayoutFile.h"
#include "game/data/database/Transaction.h"

#include <array>

namespace bramfin {
namespace {

using Habitat = SupportZelkie::Habitat;

struct Room {
    Habitat habitat;
    std::size_t places;
};

constexpr std::array<Room, 3> kRooms{{{Habitat::FixedSpot, 2}, {Habitat::Shore, 4}, {Habitat::Water, 2}}};

} // namespace

SupportZelkieManager* SupportZelkieManager::getInstance() {
    static SupportZelkieManager instance;
    return &instance;
}

void SupportZelkieManager::reloadData() {
    placed_.clear();
    homeLayouts_.reset();
    creatures_.load("support_zelkie.json");
}

int SupportZelkieManager::pickRandomLeagueSupporter() const {
    constexpr int kDrawLimit = 1000;
    const std::vector<SupportZelkie*> supporters = creatures_.select(
        [](const SupportZelkie& creature) { return creature.isOwned() && !creature.isWaterDweller(); });
    return supporters.empty() ? 0 : supporters[dice::index(supporters.size(), kDrawLimit)]->getTypeId();
}

bool SupportZelkieManager::resetAllSkillTimers() {
    Transaction transaction;
    for (SupportZelkie* creature : creatures_.all())
        creature->resetSkillTimer();
    return transaction.commit();
}

bool SupportZelkieManager::areAllSkillsReady() const {
    return std::ranges::all_of(getOwned(), &SupportZelkie::isSkillReady);
}

void SupportZelkieManager::assignHomePlacements() {
    placed_.clear();
    homeObjects_.clear();
    for (const Room& room : kRooms) {
        const std::size_t full = placed_.size() + room.places;
        for (const bool isReady : {true, false}) {
            std::vector<SupportZelkie*> candidates = creatures_.select([&](const SupportZelkie& creature) {
                return creature.isOwned() && creature.getHabitat() == room.habitat &&
                       creature.isSkillReady() == isReady;
            });
            while (placed_.size() < full && !candidates.empty())
                placed_.push_back(dice::take(candidates));
        }
    }
}

std::vector<SupportZelkie*> SupportZelkieManager::placedAt(Habitat habitat) const {
    std::vector<SupportZelkie*> group = placed_;
    std::erase_if(group, [habitat](const SupportZelkie* creature) { return creature->getHabitat() != habitat; });
    return group;
}

void SupportZelkieManager::removeHomeObject(const HomeObject* object) {
    std::erase_if(homeObjects_, [object](const auto& entry) { return entry.second == object; });
}

SupportZelkieManager::HomeObject* SupportZelkieManager::findHomeObject(int typeId) const {
    const auto found = homeObjects_.find(typeId);
    return found == homeObjects_.end() ? nullptr : found->second;
}

void SupportZelkieManager::refreshSkillIcons() const {
    for (const auto& [typeId, object] : homeObjects_)
        object->showPendingSkillIcon();
}

SupportZelkieManager::HomeLayout SupportZelkieManager::getHomeLayout(int typeId) const {
    if (!homeLayouts_)
        homeLayouts_ = loadHomePositions();
    return (*homeLayouts_)[typeId];
}

std::map<int, SupportZelkieManager::HomeLayout> SupportZelkieManager::loadHomePositions() const {
    const LayoutFile file = LayoutFile::load("json/home/home_zelkie.json");
    std::map<int, HomeLayout> layouts;
    for (const SupportZelkie* creature : creatures_.all()) {
        const LayoutFile entry = file["zelkie_" + std::to_string(creature->getTypeId())];
        layouts[creature->getTypeId()] = {entry["scale"].number(1), entry["icon_skill"].point()};
    }
    return layouts;
}

} // namespace bramfin
