#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace rill {
class GLProgramState;
}

/// Shaders for sprites and animations. Each call gives a state of its own, or null when the file does not compile.
namespace bramfin {

rill::GLProgramState* loadPondShader(std::string_view fragmentFile);

/// Shows a picture as through water: its colours move towards `color` as far as that is opaque.
rill::GLProgramState* makeOverlayShader(rill::Color4F color);

/// For a shader whose effect begins now and takes `seconds`.
rill::GLProgramState* makeTimedShader(std::string_view fragmentFile, float seconds);

} // namespace bramfin
