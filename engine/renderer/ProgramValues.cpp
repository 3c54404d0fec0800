#include "engine/renderer/ProgramValues.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"

#include <algorithm>
#include <bit>

namespace rill {

namespace {

template <class T>
float asWord(T number) {
    return std::bit_cast<float>(number);
}

template <class T>
T fromWord(float word) {
    return std::bit_cast<T>(word);
}

/// Uploads each kind of value, if it suits the uniform's type.
struct Uploader {
    void operator()(const UniformValue::Numbers& numbers) const {
        const auto& w = numbers.words;
        switch (uniform.type) {
        case GL_INT:
            program.setUniformLocationWith1i(uniform.location, fromWord<int>(w[0]));
            break;
        case GL_FLOAT:
            program.setUniformLocationWith1f(uniform.location, w[0]);
            break;
        case GL_FLOAT_VEC2:
            program.setUniformLocationWith2f(uniform.location, w[0], w[1]);
            break;
        case GL_FLOAT_VEC3:
            program.setUniformLocationWith3f(uniform.location, w[0], w[1], w[2]);
            break;
        case GL_FLOAT_VEC4:
            program.setUniformLocationWith4f(uniform.location, w[0], w[1], w[2], w[3]);
            break;
        case GL_FLOAT_MAT4:
            program.setUniformLocationWithMatrix4fv(uniform.location, w.data(), 1);
            break;
        case GL_SAMPLER_2D:
        case GL_SAMPLER_CUBE: {
            const auto unit = fromWord<std::uint32_t>(w[1]);
            program.setUniformLocationWith1i(uniform.location, static_cast<int>(unit));
            GL::bindTextureN(unit, fromWord<GLName>(w[0]),
                             uniform.type == GL_SAMPLER_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP);
            break;
        }
        default:
            break;
        }
    }

    void operator()(UniformValue::Array floats) const {
        const int count = static_cast<int>(floats.size());
        if (is(GL_FLOAT))
            program.setUniformLocationWith1fv(uniform.location, floats.data(), count);
        else if (is(GL_FLOAT_VEC2))
            program.setUniformLocationWith2fv(uniform.location, floats.data(), count / 2);
        else if (is(GL_FLOAT_VEC3))
            program.setUniformLocationWith3fv(uniform.location, floats.data(), count / 3);
        else if (is(GL_FLOAT_VEC4))
            program.setUniformLocationWith4fv(uniform.location, floats.data(), count / 4);
    }

    void operator()(const UniformValue::Callback& callback) const { callback(program, uniform); }

    bool is(GLenum type) const { return uniform.type == type; }

    GLProgram& program;
    const Uniform& uniform;
};

} // namespace

void UniformValue::apply(GLProgram& program) const {
    std::visit(Uploader{program, uniform}, value);
}

std::array<float, 16>& UniformValue::words() {
    if (!std::holds_alternative<Numbers>(value))
        value = Numbers{};
    return std::get<Numbers>(value).words;
}

void UniformValue::setInt(int number) {
    words()[0] = asWord(number);
}

void UniformValue::setFloat(float number) {
    words()[0] = number;
}

void UniformValue::setVec2(const Vec2& vector) {
    auto& w = words();
    w[0] = vector.x;
    w[1] = vector.y;
}

void UniformValue::setVec3(const Vec3& vector) {
    auto& w = words();
    w[0] = vector.x;
    w[1] = vector.y;
    w[2] = vector.z;
}

void UniformValue::setVec4(const Vec4& vector) {
    auto& w = words();
    w[0] = vector.x;
    w[1] = vector.y;
    w[2] = vector.z;
    w[3] = vector.w;
}

void UniformValue::setMat4(const Mat4& matrix) {
    std::copy(std::begin(matrix.m), std::end(matrix.m), words().begin());
}

void UniformValue::setTexture(GLName name, std::uint32_t unit) {
    auto& w = words();
    w[0] = asWord(name);
    w[1] = asWord(unit);
}

void VertexAttribValue::apply() const {
    if (const auto* source = std::get_if<Pointer>(&value))
        glVertexAttribPointer(vertexAttrib.index, source->size, source->type, source->normalized, source->stride,
                              source->pointer);
    else if (const auto* callback = std::get_if<Callback>(&value))
        (*callback)(vertexAttrib);
}

} // namespace rill
