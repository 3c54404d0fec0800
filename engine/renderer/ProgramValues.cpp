/*
 * Holds the values of a program's uniforms and vertex attributes and sends them to GL on demand.
 * Setters only record: they store a number, a borrowed pointer or a callback, and nothing reaches
 * GL until apply runs. For a uniform, apply first looks at the kind of value stored and then at
 * the uniform's GL type to choose the upload. An attribute either runs its callback or describes
 * its vertex array to GL.
 */
#include "engine/renderer/ProgramValues.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>

namespace rill {

// Switching to a plain value frees a callback that is still owned.
UniformValue::~UniformValue() {
    become(Type::Value);
}

// The store keeps its other bytes, as a union does: a float written over a vector leaves the vector's other parts.
void UniformValue::become(Type kind) {
    // The old kind decides whether the store holds an owned callback, so this must run before the
    // kind and the store are overwritten.
    if (type == Type::CallbackFunction) {
        delete value.callback;
        value.callback = nullptr;
    }
    type = kind;
}

void UniformValue::apply() {
    if (!uniform || !glprogram)
        return;
    GLProgram& program = *glprogram;
    const int location = uniform->location;
    switch (type) {
    // The callback does the whole upload itself; the uniform's GL type is not consulted.
    case Type::CallbackFunction:
        (*value.callback)(glprogram, uniform);
        return;
    case Type::Pointer:
        // The uniform's type gives the vector size and the count says how many: a count of 2 on a
        // GL_FLOAT_VEC3 covers six floats. Types not listed upload nothing.
        switch (uniform->type) {
        case GL_FLOAT:
            program.setUniformLocationWith1fv(location, value.floatv.pointer, value.floatv.count);
            break;
        case GL_FLOAT_VEC2:
            program.setUniformLocationWith2fv(location, value.floatv.pointer, value.floatv.count);
            break;
        case GL_FLOAT_VEC3:
            program.setUniformLocationWith3fv(location, value.floatv.pointer, value.floatv.count);
            break;
        case GL_FLOAT_VEC4:
            program.setUniformLocationWith4fv(location, value.floatv.pointer, value.floatv.count);
            break;
        default:
            break;
        }
        return;
    case Type::Value:
        // The uniform's type, not the setter used, picks the part of the store that is read. After
        // setInt(1), a GL_FLOAT uniform would get the bits of integer 1 read as a float, about
        // 1.4e-45, not 1.0.
        switch (uniform->type) {
        case GL_INT:
            program.setUniformLocationWith1i(location, value.intValue);
            break;
        case GL_FLOAT:
            program.setUniformLocationWith1f(location, value.floatValue);
            break;
        case GL_FLOAT_VEC2:
            program.setUniformLocationWith2f(location, value.v2Value[0], value.v2Value[1]);
            break;
        case GL_FLOAT_VEC3:
            program.setUniformLocationWith3f(location, value.v3Value[0], value.v3Value[1], value.v3Value[2]);
            break;
        case GL_FLOAT_VEC4:
            program.setUniformLocationWith4f(location, value.v4Value[0], value.v4Value[1], value.v4Value[2],
                                             value.v4Value[3]);
            break;
        case GL_FLOAT_MAT4:
            program.setUniformLocationWithMatrix4fv(location, value.matrixValue, 1);
            break;
        // A sampler uniform holds a texture unit's number, not a texture name, so the texture is
        // also bound to that unit here.
        case GL_SAMPLER_2D:
            program.setUniformLocationWith1i(location, static_cast<int>(value.tex.textureUnit));
            GL::bindTexture2DN(value.tex.textureUnit, value.tex.textureId);
            break;
        case GL_SAMPLER_CUBE:
            program.setUniformLocationWith1i(location, static_cast<int>(value.tex.textureUnit));
            GL::bindTextureN(value.tex.textureUnit, value.tex.textureId, GL_TEXTURE_CUBE_MAP);
            break;
        default:
            break;
        }
        return;
    }
}

void UniformValue::setInt(int number) {
    become(Type::Value);
    value.intValue = number;
}

void UniformValue::setFloat(float number) {
    become(Type::Value);
    value.floatValue = number;
}

void UniformValue::setVec2(const Vec2& vector) {
    become(Type::Value);
    value.v2Value[0] = vector.x;
    value.v2Value[1] = vector.y;
}

void UniformValue::setVec3(const Vec3& vector) {
    become(Type::Value);
    value.v3Value[0] = vector.x;
    value.v3Value[1] = vector.y;
    value.v3Value[2] = vector.z;
}

void UniformValue::setVec4(const Vec4& vector) {
    become(Type::Value);
    value.v4Value[0] = vector.x;
    value.v4Value[1] = vector.y;
    value.v4Value[2] = vector.z;
    value.v4Value[3] = vector.w;
}

// The elements are copied, so the caller's matrix may change or go away afterwards.
void UniformValue::setMat4(const Mat4& matrix) {
    become(Type::Value);
    std::copy(std::begin(matrix.m), std::end(matrix.m), value.matrixValue);
}

void UniformValue::setTexture(GLName name, std::uint32_t unit) {
    become(Type::Value);
    value.tex.textureId = name;
    value.tex.textureUnit = unit;
}

// Only the address is kept, so changes made to the array before apply are what gets uploaded.
void UniformValue::setFloatv(const float* values, int count) {
    become(Type::Pointer);
    value.floatv.pointer = values;
    value.floatv.count = count;
}

// The vector size is not stored; apply takes it from the uniform's type.
void UniformValue::setVec2v(const float* values, int count) {
    setFloatv(values, count);
}

void UniformValue::setVec3v(const float* values, int count) {
    setFloatv(values, count);
}

void UniformValue::setVec4v(const float* values, int count) {
    setFloatv(values, count);
}

void UniformValue::setCallback(Callback callback) {
    // The new callback is allocated before the old value is dropped, so a failed allocation leaves
    // the old value intact.
    auto* owned = new Callback(std::move(callback));
    become(Type::CallbackFunction);
    value.callback = owned;
}

void VertexAttribValue::setPointer(const Pointer& source) {
    pointer = source;
    useCallback = false;
    // Dropping the function also releases whatever it captured.
    callback = nullptr;
    enabled = true;
}

void VertexAttribValue::setCallback(Callback function) {
    callback = std::move(function);
    useCallback = true;
    enabled = true;
}

// With a pointer source, GL also records the buffer bound to GL_ARRAY_BUFFER at this moment, so
// the right buffer must be bound before the call.
void VertexAttribValue::apply() const {
    if (!enabled || !vertexAttrib)
        return;
    if (useCallback)
        callback(vertexAttrib);
    else
        glVertexAttribPointer(vertexAttrib->index, pointer.size, pointer.type, pointer.normalized, pointer.stride,
                              pointer.pointer);
}

} // namespace rill
