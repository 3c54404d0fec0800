#pragma once

#include <cstdint>

namespace rill {

/// The name of a GL object (texture, buffer, program ...); 0 is none.
using GLName = std::uint32_t;

/// A GL symbolic constant (GL_ALWAYS, GL_KEEP ...) as GL hands it out and takes it back.
using GLEnum = std::uint32_t;

/// How a run of vertices is joined up. The numbers are GL's.
enum class DrawMode : std::uint32_t { Points = 0, Lines = 1, Triangles = 4, TriangleStrip = 5, TriangleFan = 6 };

/// The comparison of a depth or stencil test. The numbers are GL's.
enum class CompareFunc : std::uint32_t {
    Never = 0x200,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

/// What a fragment does to the stencil buffer. The numbers are GL's.
enum class StencilOp : std::uint32_t { Zero = 0, Keep = 0x1E00, Replace = 0x1E01 };

/// The side of a triangle that culling drops. The numbers are GL's.
enum class CullFaceSide : std::uint32_t { Front = 0x404, Back = 0x405, FrontAndBack = 0x408 };

/// The winding of a triangle seen from its front. The numbers are GL's.
enum class FrontFace : std::uint32_t { Clockwise = 0x900, CounterClockwise = 0x901 };

} // namespace rill
