#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/renderer/GLProgram.h"

#include <functional>
#include <span>
#include <utility>
#include <variant>

namespace rill {

/// The value that a program state holds for one uniform. A value of another type than the uniform's is not uploaded.
struct UniformValue {
    struct Texture {
        GLName name = 0;
        std::uint32_t unit = 0;
    };
    /// Borrowed floats for an array of floats or vectors.
    using Array = std::span<const float>;
    using Callback = std::function<void(GLProgram&, const Uniform&)>;

    /// Uploads the value to `program`, which must be current. Without a value the uniform is left as it is.
    void apply(GLProgram& program) const;

    Uniform uniform;
    std::variant<std::monostate, int, float, Vec2, Vec3, Vec4, Mat4, Texture, Array, Callback> value;
};

/// Where one vertex attribute reads from. It is disabled until it is given a pointer or a callback.
struct VertexAttribValue {
    struct Pointer {
        int size = 0;
        std::uint32_t type = 0;
        bool normalized = false;
        int stride = 0;
        const void* pointer = nullptr;
    };
    using Callback = std::function<void(const VertexAttrib&)>;

    bool isEnabled() const { return !std::holds_alternative<std::monostate>(value); }
    void apply() const;

    VertexAttrib vertexAttrib;
    std::variant<std::monostate, Pointer, Callback> value;
};

} // namespace rill
