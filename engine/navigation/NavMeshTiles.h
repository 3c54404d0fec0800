#pragma once

#include "engine/navigation/NavMeshGround.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace rill {

/// A Detour mesh in tiles, with the height layers from which a tile is rebuilt when an obstacle moves on it.
class NavMeshTiles : private dtTileCacheCompressor, private dtTileCacheMeshProcess {
public:
    explicit NavMeshTiles(NavMeshGround ground) : ground_(std::move(ground)) {}
    ~NavMeshTiles() override = default;

    bool build();

    const NavMeshGround& ground() const { return ground_; }
    dtNavMesh& mesh() { return mesh_; }
    dtTileCache& cache() { return cache_; }

private:
    bool addLayersOfTile(int column, int row);

    // The layers are small, and are kept as they are.
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* bytes, int size, unsigned char* out, int room, int* written) override;
    dtStatus decompress(const unsigned char* bytes, int size, unsigned char* out, int room, int* written) override {
        return compress(bytes, size, out, room, written);
    }

    void process(dtNavMeshCreateParams* tile, unsigned char* areas, unsigned short* flags) override;

    NavMeshGround ground_;
    Vec3 lowest_;
    Vec3 highest_;
    dtTileCacheAlloc allocator_;
    dtTileCache cache_;
    dtNavMesh mesh_;

    // The connections as Detour takes them: one array for each property.
    std::vector<float> connectionRadii_;
    std::vector<unsigned short> connectionFlags_;
    std::vector<unsigned char> connectionAreas_;
    std::vector<unsigned char> connectionDirections_;
};

} // namespace rill
