#pragma once

namespace rill {
class GLProgramState;
}

namespace bramfin {

/// A shader for a sprite that turns it white, keeping its shape, over that many seconds from now.
rill::GLProgramState* makeWhiteout(float seconds);

} // namespace bramfin
