#pragma once

namespace rill {
class GLProgramState;
}

namespace bramfin {

/// A shader for a sprite that turns it white, keeping its shape, over that many seconds from now. Sprites hand
/// their vertices over in the world's space; an animation keeps its own.
rill::GLProgramState* makeWhiteout(float seconds, bool worldVertices = true);

/// The way back, from white to its colours.
rill::GLProgramState* makeWhitein(float seconds, bool worldVertices = true);

} // namespace bramfin
