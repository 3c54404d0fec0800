#pragma once

#include "engine/math/Vec3.h"

#include <vector>

namespace rill {

/// What a navigation mesh is built from, in world units with y up.
struct NavMeshGround {
    /// A jump or a door, between two places on the mesh and in either direction.
    struct OffMeshConnection {
        Vec3 start;
        Vec3 end;
    };

    /// Three corners a triangle, counter-clockwise seen from above.
    std::vector<Vec3> triangles;
    std::vector<OffMeshConnection> connections;

    /// The grain of the mesh.
    float cellSize = 0.25f;

    /// The largest walker.
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.5f;
    float agentSlopeDegrees = 45;
};

} // namespace rill
