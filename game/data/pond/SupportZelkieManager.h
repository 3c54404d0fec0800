#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "game/data/master/Catalogue.h"
#include "game/data/pond/SupportZelkie.h"

#include <map>
#include <vector>

namespace bramfin {

/// The support creatures, and which of the owned ones are out at the pond.
class SupportZelkieManager : public rill::Node {
public:
    /// A creature as the pond shows it. One that is added removes itself before it dies.
    class HomeObject {
    public:
        virtual int getZelkieTypeId() const = 0;
        virtual void showPendingSkillIcon() = 0;

    protected:
        ~HomeObject() = default;
    };

    static SupportZelkieManager* getInstance();

    /// In shop order.
    virtual std::vector<SupportZelkie*> getAll() const { return inShopOrder(creatures_.all()); }
    /// Those owned when the data were loaded, in file order, then those bought since, in the order they were bought.
    virtual std::vector<SupportZelkie*> getOwned() const;
    virtual std::vector<SupportZelkie*> getPlacementGroupA() const {
        return placedAt(SupportZelkie::Habitat::FixedSpot);
    }
    virtual std::vector<SupportZelkie*> getShorePlacement() const { return placedAt(SupportZelkie::Habitat::Shore); }
    virtual std::vector<SupportZelkie*> getWaterPlacement() const { return placedAt(SupportZelkie::Habitat::Water); }

    /// Reads the master file and the pond's layout file. Earlier pointers to records die, so the creatures chosen for
    /// the pond are let go too.
    void loadData();
    /// For a new language.
    void reloadData() { loadData(); }
    void loadHomePositions();

    void addOwned(SupportZelkie* record) { ownedIds_.push_back(record->getTypeId()); }
    SupportZelkie* getSupportZelkie(int typeId) const { return creatures_.findType(typeId); }

    /// Any owned creature that can leave the water; 0 when there is none.
    int pickRandomLeagueSupporter() const;

    bool resetAllSkillTimers();
    bool areAllSkillsReady() const;

    /// Chooses who is out at a new pond: by lot, but those whose skill is ready come first.
    void assignHomePlacements();
    const std::vector<SupportZelkie*>& getPlacedCreatures() const { return placed_; }

    void addHomeObject(HomeObject* object) { homeObjects_.push_back(object); }
    void removeHomeObject(const HomeObject* object) { std::erase(homeObjects_, object); }
    /// The first of that creature.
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

    SupportZelkieManager() { loadData(); }

    std::vector<SupportZelkie*> placedAt(SupportZelkie::Habitat habitat) const;
    HomeLayout getHomeLayout(int typeId) const;

    Catalogue<SupportZelkie> creatures_;
    std::vector<int> ownedIds_;
    /// The three groups, one after the other.
    std::vector<SupportZelkie*> placed_;
    std::vector<HomeObject*> homeObjects_;
    std::map<int, HomeLayout> homeLayouts_;
};

} // namespace bramfin
