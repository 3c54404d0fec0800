#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace rill {
class GLProgram;
class GLProgramState;
} // namespace rill

/// Each call gives a state of its own, or null when the shader does not compile.
namespace bramfin {

/// Sprites hand over their vertices in the world's space, and actors in their own. A fish is an actor whose fragment
/// shader is also told "v_depth", from 0 at the top of its canvas to 1 at the bottom.
enum class ShaderFor { Sprite, Actor, Fish };

rill::GLProgramState* loadPondShader(std::string_view fragmentFile, ShaderFor wearer);

/// A fish's tint is given heights as shares of the fish's height, which a texture's coordinates do not tell on a canvas
/// of many parts: so the program takes the fish's own vertex shader, which hands on "v_depth", with `fragmentSource`.
/// Null when it does not compile.
rill::GLProgram* makeFishProgram(const std::string& fragmentSource);

/// Shows a picture as through water: its colours move towards `color` as far as that is opaque.
rill::GLProgramState* makeOverlayShader(rill::Color4F color, ShaderFor wearer);

} // namespace bramfin
