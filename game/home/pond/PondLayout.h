#pragma once

#include "engine/math/Vec2.h"
#include "game/base/LayoutFile.h"

#include <array>

namespace bramfin {

/// Where a pond puts its decorations, as its background file says. Positions are in the main background's space.
struct PondLayout {
    static constexpr int kSpotCount = 5;

    /// A place for a decoration, and the piece of scenery that hides the decoration's foot.
    struct Spot {
        rill::Vec2 position;
        int z = 0;
        /// How strongly the water tints the decoration, from 0 to 1.
        float colorOpacity = 0;
        /// Where the player taps to choose the spot.
        rill::Vec2 selectable;
        rill::Vec2 coverPosition;
        int coverZ = 0;
    };

    /// Reads the spots and covers of a background file. Whatever the file lacks is 0.
    static PondLayout read(const LayoutFile& file);

    /// Spots count from 1.
    const Spot& spot(int number) const { return spots.at(static_cast<std::size_t>(number - 1)); }

    std::array<Spot, kSpotCount> spots;
};

} // namespace bramfin
