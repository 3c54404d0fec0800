#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <array>

namespace bramfin {

/// What sets one pond apart from the others, besides its pictures. Positions are in the main background's space.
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

    /// Reads the layout file of a field. Whatever the file lacks is white, or 0.
    static PondLayout load(int fieldId);

    /// Spots count from 1.
    const Spot& spot(int number) const { return spots.at(static_cast<std::size_t>(number - 1)); }

    rill::Color3B decorationColor;
    rill::Color3B bramfinColor;
    rill::Color3B fishColor;
    /// Multiplies the sky and its clouds.
    std::array<Spot, kSpotCount> spots;
};

} // namespace bramfin
