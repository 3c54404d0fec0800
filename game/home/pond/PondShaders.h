#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace rill {
class GLProgramState;
}

/// Each call gives a state of its own, or null when the shader does not compile.
namespace bramfin {

/// Sprites hand over their vertices in the world's space, and actors in their own. A fish is an actor whose fragment
/// shader is also told "v_depth", from 0 at the top of its canvas to 1 at the bottom.
enum class ShaderFor { Sprite, Actor, Fish };

rill::GLProgramState* loadPondShader(std::string_view fragmentFile, ShaderFor wearer);

/// Shows a picture as through water: its colours move towards `color` as far as that is opaque.
rill::GLProgramState* makeOverlayShader(rill::Color4F color, ShaderFor wearer);

} // namespace bramfin
