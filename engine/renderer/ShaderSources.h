#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rill::shader {

/// What one built-in program is made from.
struct ProgramSource {
    enum class Lighting { None, Lit, NormalMapped };

    std::string_view key;
    std::string_view vertex;
    std::string_view fragment;
    Lighting lighting = Lighting::None;
    /// Texts that the two sources build on.
    std::string_view vertexPrelude = {};
    std::string_view fragmentPrelude = {};
    /// An attribute with a name outside the engine's, and the location that it takes.
    const char* extraAttribute = nullptr;
    std::uint32_t extraLocation = 0;
};

/// The programs for sprites, shapes and text.
std::span<const ProgramSource> flatPrograms();

/// The programs for meshes, 3D particles, the sky and terrain.
std::span<const ProgramSource> meshPrograms();

} // namespace rill::shader
