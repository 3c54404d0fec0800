#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/renderer/GLProgram.h"

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <variant>

namespace rill {

/// The value that a program state holds for one uniform. Numbers share one store, as in a union, and are read as the
/// uniform's GL type wants them, whichever setter stored them: callers use the setter that matches the uniform. A new
/// value is all zeros.
struct UniformValue {
    /// Room for the largest number, a 4 x 4 matrix. An int and a texture's name and unit lie in it bit for bit.
    struct Numbers {
        std::array<float, 16> words; // Zero when value-initialised, as a new value is.
    };
    /// Borrowed floats for an array of floats or vectors.
    using Array = std::span<const float>;
    using Callback = std::function<void(GLProgram&, const Uniform&)>;

    /// Uploads the value to `program`, which must be current.
    void apply(GLProgram& program) const;

    void setInt(int number);
    void setFloat(float number);
    void setVec2(const Vec2& vector);
    void setVec3(const Vec3& vector);
    void setVec4(const Vec4& vector);
    void setMat4(const Mat4& matrix);
    void setTexture(GLName name, std::uint32_t unit);

    Uniform uniform;
    std::variant<Numbers, Array, Callback> value;

private:
    /// The store, kept as it is when it already holds numbers, as the bytes of a union would be.
    std::array<float, 16>& words();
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
