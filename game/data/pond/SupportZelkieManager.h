#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "game/data/master/Catalogue.h"
#include "game/data/pond/SupportZelkie.h"

#include <map>
#include <optional>
#include <vector>

namespace bramfin {

/// The support creatures, and which of the owned ones are out at the pond.
class SupportZelkieManager : public rill::Node {
public:
    /// A creature as the pond shows it. One that is added removes itself before it dies.
    class HomeObject {
    public:
        virtual void showPendingSkillIcon() = 0;

    protected:
        ~HomeObject() = default;
    };

    static SupportZelkieManager* getInstance();

    /// Reads the master file again and empties the pond. Earlier pointers die.
    void reloadData();

    /// In shop order.
    std::vector<SupportZelkie*> getAll() const { return inShopOrder(creatures_.all()); }
    /// Those owned when the data were loaded, in file order, then those bought since, in the order they were bought.
    std::vector<SupportZelkie*> getOwned() const;
    void addOwned(int typeId) { ownedIds_.push_back(typeId); }
    SupportZelkie* getSupportZelkie(int typeId) const { return creatures_.findType(typeId); }

    /// Any owned creature that can leave the water; 0 when there is none.
    int pickRandomLeagueSupporter() const;

    bool resetAllSkillTimers();
    bool areAllSkillsReady() const;

    /// Chooses who is out at a new pond: by lot, but those whose skill is ready come first.
    void assignHomePlacements();
    const std::vector<SupportZelkie*>& getPlacedCreatures() const { return placed_; }
    std::vector<SupportZelkie*> getPlacementGroupA() const { return placedAt(SupportZelkie::Habitat::FixedSpot); }
    std::vector<SupportZelkie*> getShorePlacement() const { return placedAt(SupportZelkie::Habitat::Shore); }
    std::vector<SupportZelkie*> getWaterPlacement() const { return placedAt(SupportZelkie::Habitat::Water); }

    void addHomeObject(int typeId, HomeObject* object) { homeObjects_[typeId] = object; }
    void removeHomeObject(const HomeObject* object);
    HomeObject* findHomeObject(int typeId) const;
    void refreshSkillIcons() const;

    /// From the pond's layout file; 1 and the origin for a creature that it lacks.
    float getHomeScale(int typeId) const { return getHomeLayout(typeId).scale; }
    rill::Vec2 getSkillIconPosition(int typeId) const { return getHomeLayout(typeId).skillIcon; }

private:
    struct HomeLayout {
        float scale = 1;
        rill::Vec2 skillIcon;
    };

    SupportZelkieManager() { reloadData(); }

    std::vector<SupportZelkie*> placedAt(SupportZelkie::Habitat habitat) const;
    HomeLayout getHomeLayout(int typeId) const;
    std::map<int, HomeLayout> loadHomePositions() const;

    Catalogue<SupportZelkie> creatures_;
    std::vector<int> ownedIds_;
    std::vector<SupportZelkie*> placed_;
    std::map<int, HomeObject*> homeObjects_;
    mutable std::optional<std::map<int, HomeLayout>> homeLayouts_;
};

} // namespace bramfin
