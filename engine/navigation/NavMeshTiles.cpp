/*
 * Builds a tiled Detour mesh from the ground's triangles. build() lays a grid over the ground and
 * prepares the cache and the mesh; then, for each tile, Recast turns the triangles into height
 * layers, the cache stores them, and the mesh tiles are made from the cache. The object hands
 * itself to the cache as compressor and mesh process, so compress(), decompress() and process()
 * are called back from within these steps and at later rebuilds. It must therefore stay at its
 * address, with its connection arrays intact, as long as the cache is used.
 */
#include "engine/navigation/NavMeshTiles.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace rill {

namespace {

// In cells along each side: with the default cell of 0.25 a tile is 12 units wide.
constexpr int kTileCells = 48;
// Walkable levels above one another in a tile. It also sizes the cache and the mesh, so raising it
// costs room in both.
constexpr int kLayersPerTile = 4;
constexpr int kMaxObstacles = 128;
constexpr int kPolygonsPerTile = 256;
// Any bit would do, but not 0: a query filter passes only polygons that share a flag with it.
constexpr unsigned short kWalkable = 1;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Recast reads arrays of points as floats");

// Recast's objects have release functions of their own; this runs them on every way out of a
// function.
template <class T>
auto owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// The column, row and index identify the layer in the cache. A row counts along z, though the
// header calls it y.
dtTileCacheLayerHeader headerOf(const rcHeightfieldLayer& layer, int column, int row, int index) {
    dtTileCacheLayerHeader header{
        .magic = DT_TILECACHE_MAGIC, .version = DT_TILECACHE_VERSION, .tx = column, .ty = row, .tlayer = index};
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = layer.hmin;
    header.hmax = layer.hmax;
    header.width = layer.width;
    header.height = layer.height;
    header.minx = layer.minx;
    header.maxx = layer.maxx;
    header.miny = layer.miny;
    header.maxy = layer.maxy;
    return header;
}

} // namespace

bool NavMeshTiles::build() {
    if (ground_.triangles.size() < 3 || ground_.cellSize <= 0)
        return false;
    rcCalcBounds(&ground_.triangles[0].x, static_cast<int>(ground_.triangles.size()), &lowest_.x, &highest_.x);
    // Leaves room for an agent to stand on the highest ground.
    highest_.y += ground_.agentHeight;
    const float tileSize = kTileCells * ground_.cellSize;
    // Rounds up so that the last, partly covered tile counts: 30 units of ground in tiles of 12
    // make 3 columns.
    const auto columns = static_cast<int>(std::ceil((highest_.x - lowest_.x) / tileSize));
    const auto rows = static_cast<int>(std::ceil((highest_.z - lowest_.z) / tileSize));
    const int maxTiles = columns * rows * kLayersPerTile;

    const std::size_t connections = ground_.connections.size();
    // Filled before the first tile is built, because process() gives Detour pointers into these
    // arrays.
    connectionRadii_.assign(connections, ground_.agentRadius);
    connectionFlags_.assign(connections, kWalkable);
    connectionAreas_.assign(connections, DT_TILECACHE_WALKABLE_AREA);
    connectionDirections_.assign(connections, DT_OFFMESH_CON_BIDIR);

    const dtTileCacheParams cacheParameters{.orig = {lowest_.x, lowest_.y, lowest_.z},
                                            .cs = ground_.cellSize,
                                            .ch = ground_.cellSize,
                                            .width = kTileCells,
                                            .height = kTileCells,
                                            .walkableHeight = ground_.agentHeight,
                                            .walkableRadius = ground_.agentRadius,
                                            .walkableClimb = ground_.agentClimb,
                                            .maxSimplificationError = 1,
                                            .maxTiles = maxTiles,
                                            .maxObstacles = kMaxObstacles};
    const dtNavMeshParams meshParameters{
        {lowest_.x, lowest_.y, lowest_.z}, tileSize, tileSize, maxTiles, kPolygonsPerTile};
    // There are no tiles when the ground has no extent along x or z, as with a single upright wall
    // along an axis.
    if (maxTiles == 0 || dtStatusFailed(cache_.init(&cacheParameters, &allocator_, this, this)) ||
        dtStatusFailed(mesh_.init(&meshParameters)))
        return false;

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The layers must be in the cache first, as the mesh tiles are built from what it
            // holds for this column and row.
            if (!addLayersOfTile(column, row) || dtStatusFailed(cache_.buildNavMeshTilesAt(column, row, &mesh_)))
                return false;
        }
    }
    return true;
}

bool NavMeshTiles::addLayersOfTile(int column, int row) {
    const float cell = ground_.cellSize;
    // Rounds up, so that a size is never taken for less than it is: 0.6 in cells of 0.25 is 3
    // cells.
    const auto inCells = [cell](float length) { return static_cast<int>(std::ceil(length / cell)); };
    const int height = inCells(ground_.agentHeight);
    const int climb = inCells(ground_.agentClimb);
    const int border = inCells(ground_.agentRadius) + 3; // So that a tile's edge is not taken for a cliff.
    const int side = kTileCells + 2 * border;
    // The field reaches beyond the tile by the border on each side. With the defaults the border
    // is 2 + 3 = 5 cells and the side 58, so column 1 starts at cell 43 instead of 48.
    const Vec3 low = lowest_ + Vec3(column * kTileCells - border, 0, row * kTileCells - border) * cell;
    const Vec3 high(low.x + side * cell, highest_.y, low.z + side * cell);

    const auto triangleCount = static_cast<int>(ground_.triangles.size() / 3);
    std::vector<unsigned char> areas(triangleCount);
    for (int i = 0; i < triangleCount; ++i) {
        const Vec3* corner = &ground_.triangles[3 * i];
        const Vec3 normal = (corner[1] - corner[0]).cross(corner[2] - corner[0]).getNormalized();
        // Corners that run counter-clockwise seen from above give a normal that points up. At 45
        // degrees its y must be at least about 0.707. Steeper triangles are still rasterized
        // below, as obstacles without a walkable top.
        areas[i] = normal.y >= std::cos(ground_.agentSlopeDegrees * RC_PI / 180) ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }

    // Turns off Recast's log and timers.
    rcContext context(false);
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    const auto open = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto layers = owned(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    if (!rcCreateHeightfield(&context, *solid, side, side, &low.x, &high.x, cell, cell) ||
        !rcRasterizeTriangles(&context, &ground_.triangles[0].x, areas.data(), triangleCount, *solid, climb))
        return false;
    // Both filters work on the solid spans and so come before the compact field. The first takes
    // out the edges of drops deeper than the climb, the second places with too little headroom.
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *open) ||
        !rcErodeWalkableArea(&context, inCells(ground_.agentRadius), *open) ||
        !rcBuildHeightfieldLayers(&context, *open, border, height, *layers))
        return false;

    // Further layers are dropped, since maxTiles has counted on no more than this.
    for (int index = 0; index < std::min(layers->nlayers, kLayersPerTile); ++index) {
        const rcHeightfieldLayer& layer = layers->layers[index];
        auto header = headerOf(layer, column, row, index);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(this, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // With this flag the cache frees the data itself once it has taken it; after a failure it
        // is still ours.
        if (dtStatusFailed(cache_.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

// Serves both directions as a plain copy, cut off at the room there is; the count tells Detour how
// much arrived.
dtStatus NavMeshTiles::compress(const unsigned char* bytes, int size, unsigned char* out, int room, int* written) {
    *written = std::min(size, room);
    std::memcpy(out, bytes, *written);
    return DT_SUCCESS;
}

void NavMeshTiles::process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) {
    // The cache calls this for each tile it builds, before Detour makes the final data from it.
    std::fill_n(flags, tile->polyCount, kWalkable);
    if (ground_.connections.empty())
        return;
    // Every tile is offered all connections; Detour keeps those that start inside it.
    tile->offMeshConCount = static_cast<int>(ground_.connections.size());
    // Detour reads six floats a connection, start and then end, which is how the struct lies in
    // memory.
    tile->offMeshConVerts = &ground_.connections[0].start.x;
    tile->offMeshConRad = connectionRadii_.data();
    tile->offMeshConFlags = connectionFlags_.data();
    tile->offMeshConAreas = connectionAreas_.data();
    tile->offMeshConDir = connectionDirections_.data();
}

} // namespace rill
