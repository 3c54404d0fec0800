#pragma once

#include "game/data/league/Competition.h"
#include "game/ui/Layout.h"

namespace bramfin {

class ActorBase;

/// The stepping stone of one match on a league's map, with its number. An announced match has a larger one.
class MapCell : public rill::Sprite {
public:
    /// Something that stands on a cell, and its shadow.
    template <class Thing>
    struct Standing {
        Thing* thing = nullptr;
        Node* shadow = nullptr;
    };

    static MapCell* create(const Competition& match, int mapId) { return rill::make<MapCell>(match, mapId); }
    using Sprite::init;
    bool init(const Competition& match, int mapId);

    const std::string& getFile() const { return file_; }
    /// The plate under the cell that carries the match's place in the league, over what stands on the cell.
    Node* addLabelPlate(int number);

    Standing<Node> addWinMark();
    /// The float that stands for an opponent yet to be met.
    Standing<ActorBase> addBall();
    /// The same float at the same spot, but in the parent at `z`, so that it is drawn over what lies on the map.
    Standing<ActorBase> addBallAbove(int z);
    /// The bobbing sign over the match that can be entered.
    Node* addActiveMarker();

    /// Where the two stand on a cell of a match of that kind, in the parent's space. The fish's is for a full-grown
    /// one.
    Vec2 getBreederSpot(Competition::EnemyType type) const { return toParent(type, {95, 128}, {167, 133}); }
    Vec2 getFishSpot(Competition::EnemyType type) const { return toParent(type, {154, 96}, {226, 101}); }

private:
    Vec2 toParent(Competition::EnemyType type, Vec2 onSmall, Vec2 onLarge) const;
    Standing<ActorBase> addBallTo(Node* holder, Vec2 origin, int z);

    std::string file_;
    int ballKind_ = 0;
    bool large_ = false;
};

} // namespace bramfin
