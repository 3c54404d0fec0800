#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/renderer/GLProgram.h"

#include <cstdint>
#include <functional>

namespace rill {

/// The value that a program state holds for one of its program's uniforms. Numbers share one store and are read as
/// the uniform's GL type wants them, whichever setter stored them: callers use the setter that matches the uniform. A
/// new value is a zero number.
class UniformValue {
public:
    /// Which part of the value is meaningful.
    enum class Type : std::int32_t {
        Value = 0,
        Pointer = 1,
        CallbackFunction = 2,
    };
    using Callback = std::function<void(GLProgram*, const Uniform*)>;

    UniformValue() = default;
    UniformValue(const Uniform* uniform, GLProgram* program) : uniform(uniform), glprogram(program) {}
    ~UniformValue();
    UniformValue(const UniformValue&) = delete;
    UniformValue& operator=(const UniformValue&) = delete;

    /// Uploads the value through the program's cached setters.
    void apply();

    void setInt(int number);
    void setFloat(float number);
    void setVec2(const Vec2& vector);
    void setVec3(const Vec3& vector);
    void setVec4(const Vec4& vector);
    void setMat4(const Mat4& matrix);
    void setTexture(GLName name, std::uint32_t unit);
    /// Borrowed floats, `count` floats or vectors of them; they must outlive the uploads.
    void setFloatv(const float* values, int count);
    void setVec2v(const float* values, int count);
    void setVec3v(const float* values, int count);
    void setVec4v(const float* values, int count);
    void setCallback(Callback callback);

    const Uniform* uniform = nullptr;
    GLProgram* glprogram = nullptr; ///< Not retained.
    Type type = Type::Value;
    union Store {
        float floatValue;
        int intValue;
        float v2Value[2];
        float v3Value[3];
        float v4Value[4];
        float matrixValue[16];
        struct {
            GLName textureId;
            std::uint32_t textureUnit;
        } tex;
        struct {
            const float* pointer;
            int count;
        } floatv;
        Callback* callback; ///< Owned.
    } value{.matrixValue = {}};

private:
    /// Drops an owned callback, and makes the value a number or a pointer.
    void become(Type kind);
};

/// Where one vertex attribute reads from. It is disabled until it is given a pointer or a callback.
struct VertexAttribValue {
    using Callback = std::function<void(const VertexAttrib*)>;
    struct Pointer {
        int size = 0;
        std::uint32_t type = 0;
        bool normalized = false;
        int stride = 0;
        const void* pointer = nullptr;
    };

    bool isEnabled() const { return enabled; }
    void setPointer(const Pointer& source);
    void setCallback(Callback function);
    /// Nothing while it is disabled.
    void apply() const;

    const VertexAttrib* vertexAttrib = nullptr;
    bool useCallback = false;
    bool enabled = false;
    Callback callback;
    Pointer pointer;
};

} // namespace rill
