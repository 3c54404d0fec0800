#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <array>
#include <cstdint>

namespace rill {

/// A texture coordinate; (0, 0) is the top-left corner of a picture.
struct Tex2F {
    float u = 0;
    float v = 0;

    friend bool operator==(const Tex2F&, const Tex2F&) = default;
};

/// A vertex in the plane: position, colour and texture coordinate.
struct V2F_C4B_T2F {
    Vec2 vertices;
    Color4B colors;
    Tex2F texCoords;
};

/// A vertex in space: position, colour and texture coordinate.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

/// Four corners, drawn as the two triangles of kQuadIndices.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

inline constexpr int kVerticesPerQuad = 4;
inline constexpr int kIndicesPerQuad = 6;
inline constexpr std::array<std::uint16_t, kIndicesPerQuad> kQuadIndices{0, 1, 2, 3, 2, 1};

/// What 16-bit indices can address, and so the most that one draw call holds.
inline constexpr int kMaxVerticesPerDraw = 65536;
inline constexpr int kMaxQuadsPerDraw = kMaxVerticesPerDraw / kVerticesPerQuad;

// GL reads these as they lie in memory.
static_assert(sizeof(V2F_C4B_T2F) == 20);
static_assert(sizeof(V3F_C4B_T2F) == 24);
static_assert(sizeof(V3F_C4B_T2F_Quad) == kVerticesPerQuad * sizeof(V3F_C4B_T2F));

} // namespace rill
