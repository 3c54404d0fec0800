/*
 * Loads the support creatures and their pond layout, keeps track of which ones are owned, and
 * draws by lot who stands at the pond. Ownership is kept as type ids and turned into records on
 * each request, while the drawn creatures are kept as raw record pointers that last only until the
 * next load. The draw fills a fixed number of places per habitat and stores one joined list, which
 * the placement getters filter afterwards.
 */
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

// At most 2 + 4 + 2 = 8 creatures are out at once. The order of the rooms is also the order of the
// groups inside placed_.
constexpr std::array<Room, 3> kRooms{{{Habitat::FixedSpot, 2}, {Habitat::Shore, 4}, {Habitat::Water, 2}}};

} // namespace

SupportZelkieManager* SupportZelkieManager::getInstance() {
    // The constructor runs loadData, so nothing reached from there may call getInstance: entering
    // this initialiser again while it runs is undefined.
    static SupportZelkieManager* const instance = new SupportZelkieManager;
    return instance;
}

void SupportZelkieManager::loadData() {
    // The groups hold pointers to the records that are about to go: a pond built later would reach them.
    placed_.clear();
    creatures_.load("support_zelkie.json");
    // This must follow the load, as must the layout, which walks the loaded records. Rebuilding
    // the list puts creatures bought since the last load into file order too.
    ownedIds_ = creatures_.ownedTypeIds();
    loadHomePositions();
}

std::vector<SupportZelkie*> SupportZelkieManager::getOwned() const {
    return creatures_.ownedInOrder(ownedIds_);
}

int SupportZelkieManager::pickRandomLeagueSupporter() const {
    constexpr int kDrawLimit = 1000;
    std::vector<SupportZelkie*> supporters = getOwned();
    std::erase_if(supporters, &SupportZelkie::isWaterDweller);
    // The empty test comes first so that no index is drawn from a list of size zero.
    return supporters.empty() ? 0 : supporters[dice::index(supporters.size(), kDrawLimit)]->getTypeId();
}

bool SupportZelkieManager::resetAllSkillTimers() {
    Transaction transaction;
    for (SupportZelkie* creature : creatures_.all())
        creature->resetSkillTimer();
    return transaction.commit();
}

bool SupportZelkieManager::areAllSkillsReady() const {
    // With nothing owned this is true, as all_of is for an empty range.
    return std::ranges::all_of(getOwned(), &SupportZelkie::isSkillReady);
}

void SupportZelkieManager::assignHomePlacements() {
    placed_.clear();
    // Only the pointers are dropped, the objects are not deleted. Objects of the new pond have to
    // be added after this call, or they are forgotten here.
    homeObjects_.clear();
    const std::vector<SupportZelkie*> owned = getOwned();
    std::array<std::vector<SupportZelkie*>, kRooms.size()> groups;
    // The ready ones of every group are drawn first, then the rest of every group.
    for (const bool isReady : {true, false}) {
        for (std::size_t room = 0; room < kRooms.size(); ++room) {
            std::vector<SupportZelkie*> candidates;
            for (SupportZelkie* creature : owned) {
                if (creature->getHabitat() == kRooms[room].habitat && creature->isSkillReady() == isReady)
                    candidates.push_back(creature);
            }
            // If the shore has 4 places, 3 ready creatures and 5 resting ones, the first pass
            // seats all 3 and the second draws 1 of the 5. The loop relies on the draw removing
            // the creature from the candidates, or one could fill two places.
            while (groups[room].size() < kRooms[room].places && !candidates.empty())
                groups[room].push_back(dice::take(candidates));
        }
    }
    for (const std::vector<SupportZelkie*>& group : groups)
        placed_.insert(placed_.end(), group.begin(), group.end());
}

std::vector<SupportZelkie*> SupportZelkieManager::placedAt(Habitat habitat) const {
    // Works on a copy, so placed_ stays whole. Within a group, those that were ready at the draw
    // still come first.
    std::vector<SupportZelkie*> group = placed_;
    std::erase_if(group, [habitat](const SupportZelkie* creature) { return creature->getHabitat() != habitat; });
    return group;
}

SupportZelkieManager::HomeObject* SupportZelkieManager::findHomeObject(int typeId) const {
    const auto found = std::ranges::find_if(
        homeObjects_, [typeId](const HomeObject* object) { return object->getZelkieTypeId() == typeId; });
    return found == homeObjects_.end() ? nullptr : *found;
}

void SupportZelkieManager::refreshSkillIcons() const {
    for (HomeObject* object : homeObjects_)
        object->showPendingSkillIcon();
}

SupportZelkieManager::HomeLayout SupportZelkieManager::getHomeLayout(int typeId) const {
    const auto found = homeLayouts_.find(typeId);
    return found == homeLayouts_.end() ? HomeLayout{} : found->second;
}

void SupportZelkieManager::loadHomePositions() {
    const LayoutFile file = LayoutFile::load("json/home/home_zelkie.json");
    homeLayouts_.clear();
    for (const SupportZelkie* creature : creatures_.all()) {
        // The key is built from the type id, so type 7 reads the entry "zelkie_7".
        const LayoutFile entry = file["zelkie_" + std::to_string(creature->getTypeId())];
        homeLayouts_[creature->getTypeId()] = {entry["scale"].number(1), entry["icon_skill"].point()};
    }
}

} // namespace bramfin
